// Makes what the map shows of selected units, orders and work in progress, as lines of the
// sources the other builders read: the art of the order markers (lines of interface.txt's
// statements, for CInterfaceArtBuilder: a green ring for a legal order, a red ring crossed
// out for an illegal one), and the models of the work in progress (lines of anims.txt's
// statements, for CAnimationBuilder): a recruits' tent ("build_army_idle"), a hull on its
// stocks ("build_navy_idle"), scaffolding ("build_idle"), a staked-out settlement
// ("build_colony_idle"), the walking colonist ("colonist_idle", "colonist_walk") and for every
// religion group its missionary ("<group>_missionary_idle"), each with its skin. The same
// lists always give the same lines.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> MakeOrderMarkerArt();
std::vector<std::string> MakeWorkModelSource(const std::vector<std::string>& asReligionGroups);
// The religion groups of religion.txt: its top-level blocks, in file order.
std::vector<std::string> ReadReligionGroups(const std::string& sFile);
