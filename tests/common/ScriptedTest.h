#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

// A test with every dialog scripted and the program's folders temporary.
class ScriptedTest : public ::testing::Test
{
protected:
    ScopedPresenter presenter;
    TempFolders folders;
};
