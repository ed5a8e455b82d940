// The language the programs speak to a screen reader: every text a window
// shows is told in its Polish spoken form.
#pragma once

// Gives the window layer the Polish spoken form, read with the spelling
// tables built into the program; at start-up, before any window is built.
void usePolishSpeech();
