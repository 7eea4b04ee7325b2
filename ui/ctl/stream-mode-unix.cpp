#include "stream-mode.h"

void useExactLineEnds()
{
    // Streams carry bytes as they are written.
}
