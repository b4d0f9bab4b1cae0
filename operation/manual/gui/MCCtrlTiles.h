#pragma once
// The tubing tiles of the schematics: prototypes of plain pictures (not focusable, no
// menu, no cursor), some with a mask frame, some taking their state from the parameter
// character (elbows "rl", tees "rlud").

#include <cstdint>

class CMCCtrlBitmap;

// A tile prototype of one of the nineteen tile pictures (1020, 1021, 1023, 1030-1037,
// 1040, 1041, 1050, 1052, 1054-1057) claiming the character; null for another picture.
CMCCtrlBitmap* MakeSchematicTile(std::uint16_t pictureId, char character);

#include <memory>
#include <vector>

// The tile prototypes of the analyser's views in the order of their prototype lists:
// | / ~ ` = _ t k e y r . * [ ! and, for the analysis manifold, P and S. The degas
// manifold's '!' is picture 1052, the analysis manifold's 1057.
std::vector<std::unique_ptr<CMCCtrlBitmap>> MakeViewTiles(bool degas);
