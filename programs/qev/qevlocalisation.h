// LoadQevLocalisation: the localisation texts of program entry: every "*.csv" file of the
// localisation folder (the base game's first, without those a mod file of the same name
// replaces, then the mod's; the mod's alone when it replaces the folder) read into one
// buffer, and the text database built from it once for the language of the game settings,
// the first occurrence of a key winning. Logs its time on "Timing" and its memory on
// "Memory". A file that cannot be read throws CFileException.
#pragma once

void LoadQevLocalisation();
