#pragma once

// Tests of what the program does on a system without /proc (a chroot, a container that mounts
// none): the test runs again in a child process of the test program that has a mount namespace
// of its own in which /proc shows none of its open files (an empty file system over
// /proc/<pid>/fd), and the parent reports the child's result. The open files' names are what
// the program would reach through /proc; the rest of /proc stays, as the sanitizers' runtime,
// which the test program may carry, needs it to start. Only the superuser can make such a
// child, which is how CI runs; elsewhere such a test is skipped.
namespace WithoutProc
{

// Call first in such a test; when it answers true, return at once: the test ran in the child
// and its outcome was reported here (or it was skipped). When it answers false this process is
// that child, and the test goes on.
bool ranInChild();

} // namespace WithoutProc
