// worldgen <data folder> <game folder>: generates the bundled world's binary assets and derived
// tables from the text sources (see worldbuilder.h).
#include "worldbuilder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: worldgen <data folder> <game folder>\n");
        return 2;
    }
    CWorldBuilder::Build(argv[1], argv[2]);
    return 0;
}
