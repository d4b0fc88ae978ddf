#ifndef ZEF_DAUER_H
#define ZEF_DAUER_H

// Durations as the games count them, from times in milliseconds that the caller hands in.

// Whole seconds since t0, truncated as the games count them.
inline long zef_sekunden_seit(long jetzt, long t0) { return (jetzt - t0) / 1000; }
// At least ms milliseconds since t0.
inline bool zef_ms_vorbei(long jetzt, long t0, long ms) { return jetzt - t0 >= ms; }

#endif
