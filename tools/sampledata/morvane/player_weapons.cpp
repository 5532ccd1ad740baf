// Sheet cells of the player's attacks: slash, knife, the four axe turns,
// boomerang, fire bottle, fire bursts and bouncer. Drawn before the weapon
// icons and the menu arrow, which share some of these cells.
#include "canvas.h"
#include "figures.h"

namespace morvane_sample {

using sampledata::Canvas;
using sampledata::Rgba;

void DrawWeaponCells(Canvas& c) {
    const Rgba steel{150, 160, 190, 255};
    const Rgba edge{60, 60, 90, 255};
    const Rgba fire{240, 120, 20, 255};
    const Rgba glass = Hex(morvane_palette::kPlayerGlass);
    // Slash: a pale arc.
    c.Fill(125, 69, 32, 11, Rgba{200, 230, 255, 255});
    c.Outline(125, 69, 32, 11, edge);
    // Knife.
    c.Fill(176, 54, 15, 4, steel);
    c.Fill(176, 54, 4, 4, edge);
    // Axe turns: upright at x 196 and 210, lying at x 160 and 178.
    const int upright[] = {196, 210}, lying[] = {160, 178};
    for (int x : upright) {
        c.Fill(x + 5, 83, 4, 18, Hex(morvane_palette::kPlayerWood));
        c.Fill(x, 83, 14, 7, steel);
        c.Outline(x, 83, 14, 18, edge);
    }
    for (int x : lying) {
        c.Fill(x, 88, 18, 4, Hex(morvane_palette::kPlayerWood));
        c.Fill(x, 83, 7, 14, steel);
        c.Outline(x, 83, 18, 14, edge);
    }
    // Boomerang: standing and lying.
    c.Fill(212, 48, 9, 16, Hex(morvane_palette::kPlayerBoomerang));
    c.Outline(212, 48, 9, 16, edge);
    c.Fill(224, 83, 16, 9, Hex(morvane_palette::kPlayerBoomerang));
    c.Fill(224, 92, 16, 9, Hex(morvane_palette::kPlayerBoomerangBack));
    c.Outline(224, 83, 16, 9, edge);
    c.Outline(224, 92, 16, 9, edge);
    // Fire bottle, rising (x 240) and falling (x 256).
    for (int k = 0; k < 2; ++k) {
        c.Disc(248 + 16 * k, 94, 6, glass);
        c.Fill(246 + 16 * k, 86, 4, 4, edge);
    }
    // Larger fire bursts.
    c.Disc(310, 108, 6, fire);
    c.Disc(312, 125, 8, fire);
    // Bouncer: four spin pictures.
    c.Disc(263, 56, 7, Hex(morvane_palette::kPlayerBouncer));
    for (int k = 0; k < 3; ++k) c.Disc(280 + 16 * k, 93, 7, Hex(morvane_palette::kPlayerBouncer));
}

}  // namespace morvane_sample
