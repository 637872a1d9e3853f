#pragma once

// A home of the test program's own: HOME and the XDG folders point into a new folder for the
// whole run, so that nothing the program or Qt keeps for the user (the file dialog's history,
// font caches, settings of any kind) is written into the home of whoever runs the tests, and
// nothing found there changes what a test sees. Made first thing in main, before any Qt object
// reads the environment, and removed with everything in it at the end.
//
// The run's temporary folder (TMPDIR) lies in it too, its permissions those of the system's
// temporary folder: the tests, their children and the programs they start leave it as they
// found it, which the run checks at its end (runAllTests).
//
// A test program started by another (a child playing another copy of the program, or running
// one test in a process of its own) keeps the home its parent made, when it may write there,
// and its temporary folder.
#include <QByteArray>
#include <QString>

class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    // The environment variable naming the home a test program made, for its children.
    static constexpr const char *kVariable = "QV_TEST_HOME";

    // The run's temporary folder where this process made the home; empty in a child, whose
    // parent answers for it.
    static QString ownTemp();

private:
    QByteArray m_made; // empty when the home is a parent's
};
