#pragma once

// Makes the program's file writes fail as on a full disk while it lives: every write, or the
// writes after the first `allowed` ones.
#include "model/AtomicTextFile.h"

#include <memory>

class FullDisk
{
public:
    explicit FullDisk(int allowed = 0) : m_left(std::make_shared<int>(allowed))
    {
        AtomicTextFile::setWriteHook([left = m_left](qint64) { return (*left)-- > 0; });
    }
    ~FullDisk() { AtomicTextFile::setWriteHook({}); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    std::shared_ptr<int> m_left;
};
