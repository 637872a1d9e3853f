#pragma once

// Tests of what the program does on a system without /proc (a chroot, a container that mounts
// none): the test runs again in a child process of the test program that has a mount namespace
// of its own, an empty file system over /proc, and the parent reports the child's result. Only
// the superuser can make one, which is how CI runs; elsewhere such a test is skipped.
namespace WithoutProc
{

// Call first in such a test; when it answers true, return at once: the test ran in the child
// and its outcome was reported here (or it was skipped). When it answers false this process is
// that child, which sees no /proc, and the test goes on.
bool ranInChild();

} // namespace WithoutProc
