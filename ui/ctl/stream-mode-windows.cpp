#include "stream-mode.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>

void useExactLineEnds()
{
    // The C runtime's text mode would write CR LF for each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
