#include "bake/picture.h"

#include "bake/bake_error.h"
#include "bake/sheet.h"
#include "bake/surface.h"

#include <filesystem>

namespace bw::bake {

void bakePicture(const std::string& sheetFile, const std::string& outFile, double pixelsPerPoint) {
    const Surface picture = renderWholeSheet(sheetFile, pixelsPerPoint);
    const std::string extension = std::filesystem::path(outFile).extension().string();
    if (extension == ".png") {
        if (isOpaque(picture)) {
            // Written without alpha and dithered: the game holds an opaque picture at 16 bits a pixel.
            const Surface solid = makeSurface(widthOf(picture), heightOf(picture), true);
            blitExtruded(solid, picture, 0, 0, 0);
            ditherTo565(solid);
            writeFile(outFile, encodePng(solid));
        } else {
            writeFile(outFile, encodePng(picture));
        }
    } else if (extension == ".jpg") {
        // JPEG has no alpha: the sheet must cover itself.
        const PixelRect seen = opaqueBounds(picture);
        if (seen.width != widthOf(picture) || seen.height != heightOf(picture))
            fail(sheetFile, 0, "a JPEG picture must cover the whole sheet");
        writeFile(outFile, encodeJpeg(picture, 90));
    } else {
        fail(outFile, 0, "pictures are .png or .jpg");
    }
}

}  // namespace bw::bake
