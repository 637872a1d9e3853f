// The print layout's PDF helpers, built into this folder's tests too.
#include "../print/PrintTestSupport.cpp"
