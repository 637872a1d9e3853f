#pragma once

// Tests of what the program does where it may not write need file permissions that bind. They
// do not bind the superuser, which is how CI runs: there the test runs again in a child process
// of the same test program whose superuser has given up the right to pass over permissions
// (the capabilities to override file access checks), and the parent reports the child's result.
namespace BoundByPermissions
{

// Call first in such a test; when it answers true, return at once: the test ran in the child
// and its outcome was reported here (or, where the superuser cannot give up that right, the
// test was skipped). When it answers false this process is bound by permissions (an ordinary
// user, or the child itself) and the test goes on.
bool ranInChild();

} // namespace BoundByPermissions
