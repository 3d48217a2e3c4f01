#include "content/assetgen/IconArt.h"

#include <string>

#include "content/assetgen/Canvas.h"
#include "content/assetgen/CatArt.h"

namespace content::assetgen {

namespace {

// The cat that stands for the game.
constexpr int kIconCat = 0;

// `rounded`: a plate with rounded corners on transparency; otherwise the plate
// fills the square, for launchers that cut their own shape. `catShare` is the
// width of the cat against the icon's.
ArtPiece icon(const std::string& name, int size, bool rounded, double catShare) {
    return {"Icon/" + name, size, size, [size, rounded, catShare](cairo_t* cr) {
                double s = size;
                if (rounded) {
                    pathRoundedRect(cr, 0, 0, s, s, s * 0.18);
                } else {
                    cairo_rectangle(cr, 0, 0, s, s);
                }
                fillVertical(cr, 0, s, hex("#ffc987"), hex("#f08a4b"));
                cairo_new_path(cr);
                double cat = s * catShare;
                cairo_save(cr);
                cairo_translate(cr, (s - cat) / 2, (s - cat) / 2);
                drawCat(cr, catLook(kIconCat), cat);
                cairo_restore(cr);
            }};
}

}  // namespace

std::vector<ArtPiece> iconArt() {
    // The maskable icon's safe zone is the centred circle of 80% of its width.
    return {icon("app-192", 192, true, 0.86), icon("app-512", 512, true, 0.86),
            icon("app-maskable-512", 512, false, 0.62), icon("apple-touch-180", 180, false, 0.8)};
}

}  // namespace content::assetgen
