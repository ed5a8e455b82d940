// What every run of a program does once its application object is
// initialized, whoever runs it (the program itself, its tests, its
// screenshots, its benchmarks): the language of the run chosen, then every
// window built.
#pragma once

// Chooses Polish, with the spelling tables built into the program, as the
// language of the run (once, however often it is called) and hands its
// spoken form to the window layer; then creates every window of the
// program in its fixed order.
void buildProgram();
