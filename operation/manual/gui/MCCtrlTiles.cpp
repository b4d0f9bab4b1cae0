/*
 * Looks a picture number up in a fixed table and builds a tile widget from the row it finds.
 * MakeViewTiles runs a list of picture and character pairs through the same lookup to give a view
 * its whole set, in a fixed order. MakeSchematicTile leaves its raw pointer to the caller to own,
 * while MakeViewTiles wraps each one in an owning pointer.
 */
#include "operation/manual/gui/MCCtrlTiles.h"

#include "operation/manual/gui/MCCtrlBitmap.h"

namespace {

struct STileDesc {
    std::uint16_t pictureId;
    std::uint16_t frames;
    bool mask;
    const char* stateChars;
};

// A row with state characters has one for each frame, so 1036 pairs four frames with "rlud".
constexpr STileDesc kTiles[] = {
    {1020, 2, false, "rl"}, {1021, 2, false, "rl"}, {1023, 1, false, ""},   {1030, 1, false, ""},
    {1031, 1, false, ""},   {1032, 1, false, ""},   {1033, 1, false, ""},   {1034, 1, false, ""},
    {1035, 1, false, ""},   {1036, 4, false, "rlud"}, {1037, 1, false, ""}, {1040, 1, true, ""},
    {1041, 1, true, ""},    {1050, 1, false, ""},   {1052, 1, false, ""},   {1054, 1, false, ""},
    {1055, 1, false, ""},   {1056, 1, false, ""},   {1057, 1, false, ""},
};

}  // namespace

CMCCtrlBitmap* MakeSchematicTile(std::uint16_t pictureId, char character)
{
    for (const STileDesc& tile : kTiles) {
        if (tile.pictureId != pictureId) continue;
        auto* prototype = new CMCCtrlBitmap(tile.pictureId, tile.frames, false, 0, 0, tile.mask, 0);
        prototype->SetChar(character);
        prototype->SetStateChars(tile.stateChars);
        return prototype;
    }
    return nullptr;
}

std::vector<std::unique_ptr<CMCCtrlBitmap>> MakeViewTiles(bool degas)
{
    struct SClaim {
        std::uint16_t pictureId;
        char character;
    };
    static constexpr SClaim kShared[] = {{1030, '|'}, {1031, '/'}, {1032, '~'}, {1033, '`'}, {1034, '='},
                                         {1035, '_'}, {1036, 't'}, {1020, 'k'}, {1021, 'e'}, {1050, 'y'},
                                         {1023, 'r'}, {1054, '.'}, {1055, '*'}, {1056, '['}};
    std::vector<std::unique_ptr<CMCCtrlBitmap>> tiles;
    // Each number listed here needs a row in kTiles, because the lookup answers null for any other
    // and that null would go into the list.
    for (const SClaim& claim : kShared) tiles.emplace_back(MakeSchematicTile(claim.pictureId, claim.character));
    tiles.emplace_back(MakeSchematicTile(degas ? 1052 : 1057, '!'));
    if (!degas) {
        tiles.emplace_back(MakeSchematicTile(1040, 'P'));
        tiles.emplace_back(MakeSchematicTile(1041, 'S'));
    }
    return tiles;
}
