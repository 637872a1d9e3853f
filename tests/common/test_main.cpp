// Entry point of the core's test executables: a headless application object without widgets,
// a QGuiApplication where the tests draw text or pictures, a QCoreApplication elsewhere.
#include "TestHome.h"
#include "TestSupport.h"

#if QV_TEST_GUI_APPLICATION
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const TestHome home; // before anything reads the environment
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return runAllTests();
}
