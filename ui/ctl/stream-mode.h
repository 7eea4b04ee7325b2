#pragma once

// Standard output and standard error carry lodestar-ctl's lines exactly as
// on every platform: a line ends with LF alone. The formats that programs
// read (JSON lines, the monitoring line, Prometheus' text, which allows LF
// only) and a report printed rather than written to --output are then the
// same bytes everywhere; Windows' consoles show LF as a line end too.
void useExactLineEnds();
