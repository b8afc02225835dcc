// What a child sees of a design half-way, drawn headless from "level5" with the game's
// own art: while brushing, the mixture shows only where the brush has been; while
// filing, the form is gone only where the filer has been. Each probe compares a pixel
// with the same frame drawn without the layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/asset_paths.h"
#include "engine/render/camera.h"
#include "engine/sdl/offscreen_canvas.h"
#include "support/nail_board_play.h"

namespace {

using engine::Node;
using engine::Vec3;

class NailArtDrawn : public test::NailBoardPlay {
protected:
    bool startCanvas() {
        const app::AssetPaths& paths = app::assetPaths();
        std::string error;
        canvas = engine::sdl::OffscreenCanvas::create(540, 960, {paths.art, paths.fonts}, world.log(), error);
        skipReason = error;
        return canvas != nullptr;
    }
    engine::sdl::Rgba pixel(const engine::sdl::PixelImage& image, Vec3 at) {
        engine::Vec2 p = world.camera().worldToScreen(at);
        return image.at(int(p.x), int(p.y));
    }
    engine::sdl::PixelImage drawn() {
        canvas->draw(world);
        return canvas->read();
    }
    // Draws the frame as it is and as it would be with `layer` hidden.
    void drawWithAndWithout(Node& layer) {
        with = drawn();
        layer.setActive(false);
        without = drawn();
        layer.setActive(true);
    }
    // Whether the pixel at `at` shows the layer: it changes when the layer is hidden. The
    // form's clear tip over the pale nail table changes it by less than the mixture does.
    bool shows(Vec3 at) {
        engine::sdl::Rgba a = pixel(with, at), b = pixel(without, at);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
    }
    // Touches the points with the tool held (taken up first when `take`).
    void touchPoints(Node& tool, Node& points, Node& centre, std::initializer_list<int> which, bool take = true) {
        if (take) takeUp(tool);
        for (int k : which) {
            Node& p = points.child(size_t(k));
            touchAt(tool, p.position(), awayFrom(centre.position(), p.position()));
        }
    }
    // Moves the held tool out of the way and lets the sparkles fade, so the probes see
    // the nail.
    void liftAside() {
        finger = {-4, -3, 0};
        play.moveTo(finger);
        play.seconds(2);
    }

    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
    std::string skipReason;
    engine::sdl::PixelImage with, without;
};

TEST_F(NailArtDrawn, TheMixtureShowsOnlyWhereBrushedAndTheFormGoesOnlyWhereFiled) {
    if (!startCanvas()) GTEST_SKIP() << "the offscreen video driver cannot start: " << skipReason;
    openBoard();
    chooseNail(1);
    tapItem(0, 3);
    game::level3& l = level();
    dragPiece(*l.shapeP, *l.shapeS);

    Node& mixPoints = *l.maskMixS;
    touchPoints(*l.brushS, mixPoints, *l.currentNail, {0, 3});
    liftAside();
    drawWithAndWithout(*l.misxtureS);
    EXPECT_TRUE(shows(mixPoints.child(0).position())) << "brushed point 0";
    EXPECT_TRUE(shows(mixPoints.child(3).position())) << "brushed point 3";
    EXPECT_FALSE(shows(mixPoints.child(1).position())) << "point 1 not brushed yet";
    EXPECT_FALSE(shows(mixPoints.child(4).position())) << "point 4 not brushed yet";

    touchPoints(*l.brushS, mixPoints, *l.currentNail, {1, 2, 4, 5}, false);
    letGo();
    dragPiece(*l.shadowP, *l.shadowS);

    // The form's last point, below the nail's free edge, is left for the probe.
    Node& formPoints = *l.maskNailF;
    const int last = int(formPoints.childCount()) - 1;
    touchPoints(*l.filerS, formPoints, *l.NailF, {0, 1, 2, 3, 4, 5});
    liftAside();
    drawWithAndWithout(*l.NailF);
    EXPECT_FALSE(shows(formPoints.child(4).position())) << "filed away at point 4";
    EXPECT_TRUE(shows(formPoints.child(size_t(last)).position())) << "still there at the last point";
}

}  // namespace
