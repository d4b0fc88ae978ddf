#ifndef ZEF_WELT_LAEUFER_H
#define ZEF_WELT_LAEUFER_H

// Finds the child's way through a world for tests: the cursor keys that walk from
// the player's tile over floor and loot to the tile next to a target and then
// against it.

#include "zef_karte.h"

#include <functional>
#include <vector>

// Cursor keys (gcn::Key values) that lead to ziel and bump into it; empty when no way exists.
std::vector<int> zef_weg_zu(const WeltKarte& karte, const KartenPos& ziel);

class LabModell;
// Cursor keys that walk the labyrinth's path from the opening to the chest.
std::vector<int> zef_lab_weg(const LabModell& m);

class KistenPuzzle;
// Cursor keys that push every box out in order (the figure still inside); empty when none found.
std::vector<int> zef_kisten_weg(const KistenPuzzle& p);

// First tile, column by column, whose content passes the test.
KartenPos zef_finde(const WeltKarte& karte, const std::function<bool(int kain, int i, int j)>& passt);

#endif
