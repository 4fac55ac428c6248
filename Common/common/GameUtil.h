// Small helpers shared with the server code.
#pragma once

// True when bit `bit` (0..31) of the mask is set; any other bit number raises the assertion and is false.
bool IsUpdateFlagSet(unsigned mask, int bit);
// Sets or clears bit `bit` (0..31); any other bit number raises the assertion and changes nothing.
void SetUpdateFlag(unsigned& mask, int bit, bool on);

// Waits about `ms` milliseconds (a select with no descriptors; an interrupted wait goes on for the
// time left).
void MySleep(unsigned ms);
// The calling thread's id as the kernel numbers it.
unsigned long MyGetCurrentThreadID();
