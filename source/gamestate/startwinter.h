// The winter a new game starts with: a province of winter climate 1 (mild) to 3 (severe)
// has so many steps of winter in the 0-based month of the start date (January 0). Any other
// climate has none.
#pragma once

int GetStartWinterSteps(int iClimate, int iMonth);
