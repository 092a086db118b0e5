// Pages 107 and 108, tick after tick: every frame a spiral box shows is, pixel for pixel, the frame
// that setting its dots one at a time with PSet gives, erasing and setting dot by dot in the page's
// order, so that the bites an erase takes out of dots drawn earlier in the same tick stay exactly
// where they are. The reference is drawn here from the formulas, on a box of the same size in a
// screen of its own; digests of the frames, recorded when every dot was still its own PSet, pin the
// pixels too.

#include "demos/motion/ilu107.h"
#include "demos/motion/ilu108.h"
#include "shell/screen.h"
#include "tests/demos_lines/page_fixture.h"

#include <QCryptographicHash>
#include <cmath>

namespace {

using shell::Colour;
using shell::PictureBox;

constexpr Colour kRed = shell::rgb(255, 0, 0), kGreen = shell::rgb(0, 255, 0), kBlue = shell::rgb(0, 0, 255),
                 kWhite = shell::rgb(255, 255, 255);
constexpr double kPi = 3.14159;

// A resolution, and the digests of the frames of both pages recorded at it before the dots were set
// in batches.
struct Settings {
    double twipsPerPixel;
    double zoom;
    const char* page108;
    const char* page107;
};

// Feeds every frame into a digest.
class Frames {
public:
    void add(const QImage& img) { hash_.addData(QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes())); }
    std::string digest() const { return hash_.result().toHex().left(16).toStdString(); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha1};
};

class SpiralFrames : public LivePageTest, public ::testing::WithParamInterface<Settings> {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        shell::setTwipsPerPixel(GetParam().twipsPerPixel);
        shell::setZoom(GetParam().zoom);
        program().recordDrawing = false;  // the drawing as the reader's atlas makes it
    }
    void TearDown() override {
        shell::setZoom(1);
        shell::setTwipsPerPixel(15);
    }

    // Shows `page` and waits for its first drawing.
    shell::Screen& open(const char* page, const char* firstDrawing) {
        shell::Screen& s = show(page);
        EXPECT_TRUE(waitUntil([&] { return !s.timer(firstDrawing).Enabled(); }));
        return s;
    }

    // A screen of its own holding one box of the given rectangle, scaled to ±half units with dots
    // four pixels wide, as the spiral pages set up theirs.
    PictureBox& referenceBox(const char* name, shell::TwipsRect rect, double half) {
        program().define(name, [name, rect] {
            shell::ScreenDesign d;
            d.name = name;
            d.width = 9480;
            d.height = 6792;
            d.controls = {{.kind = shell::Kind::PictureBox, .name = "box", .rect = rect, .border = false}};
            return d;
        });
        PictureBox& box = show(name).pictureBox("box");
        box.Scale({-half, half}, {half, -half});
        box.setDrawWidth(4);
        return box;
    }

    static bool same(const PictureBox& page, const PictureBox& reference) {
        return !page.layer().isNull() && page.layer() == reference.layer();
    }
};

// Page 108's dot k at turn f: the middle band (1001 to 2000) winds the other way.
QPointF dot108(float k, double f) {
    const double incremento = kPi / 128;
    const double t = k > 1000 && k <= 2000 ? -f - incremento * k : incremento * k + f;
    return {(k * 0.05) * std::cos(t), (k * 0.05) * std::sin(t)};
}

Colour colour108(float k) { return k <= 1000 ? kRed : k <= 2000 ? kBlue : kGreen; }

TEST_P(SpiralFrames, Page108EveryTickIsTheDotByDotFrame) {
    shell::Screen& page = open("ilu108", "tiempocero");
    PictureBox& fondo = page.pictureBox("fondo");
    PictureBox& ref = referenceBox("ref108", {240, 1800, 4000, 4000}, 150);
    for (float k = 0; k <= 3000; k += 1.0f)
        ref.PSet(dot108(k, 0), colour108(k));
    ASSERT_TRUE(same(fondo, ref)) << "first drawing";

    Frames frames;
    frames.add(fondo.layer());
    double fase = 0;
    const std::pair<float, float> bands[] = {{0, 1000}, {2001, 3000}, {1001, 2000}};  // inner, outer, middle
    for (int tick = 1; tick <= 40; ++tick) {
        page.raise(page.timer("tiempo").onTimer);
        const double vieja = fase;
        fase -= kPi / 6;
        for (auto [from, to] : bands)
            for (float k = from; k <= to; k += 1.0f) {
                ref.PSet(dot108(k, vieja), kWhite);
                ref.PSet(dot108(k, fase), colour108(k));
            }
        ASSERT_TRUE(same(fondo, ref)) << "tick " << tick;
        frames.add(fondo.layer());
    }
    EXPECT_EQ(frames.digest(), GetParam().page108);
}

// Left spiral: erase, then set; right spiral: set, then erase (its centre dot ends white).
TEST_P(SpiralFrames, Page107EveryTickOfEitherSpiralIsTheDotByDotFrame) {
    shell::Screen& page = open("ilu107", "tiempouno");
    struct Side {
        const char *box, *timer, *reference;
        shell::TwipsRect rect;
        int sign;  // +1: t = incremento n + f; -1: t = -f - incremento n
        bool eraseFirst;
    };
    const Side sides[] = {{"fondo1", "tiempo1", "ref107l", {960, 1680, 3000, 3000}, +1, true},
                          {"fondo2", "tiempo2", "ref107r", {4800, 1680, 3000, 3000}, -1, false}};
    Frames frames;
    for (const Side& side : sides) {
        SCOPED_TRACE(side.box);
        PictureBox& box = page.pictureBox(side.box);
        PictureBox& ref = referenceBox(side.reference, side.rect, 50);
        const auto at = [&](std::int16_t n, double f) {
            const double t = side.sign * (kPi / 96 * n + f);
            return QPointF((n * 0.05) * std::cos(t), (n * 0.05) * std::sin(t));
        };
        for (std::int16_t n = 0; n <= 1000; ++n)
            ref.PSet(at(n, 0), kRed);
        ASSERT_TRUE(same(box, ref)) << "first drawing";
        frames.add(box.layer());
        double fase = 0;
        for (int tick = 1; tick <= 30; ++tick) {
            page.raise(page.timer(side.timer).onTimer);
            const double vieja = fase;
            fase -= kPi / 6;
            for (std::int16_t n = 0; n <= 1000; ++n) {
                if (side.eraseFirst) {
                    ref.PSet(at(n, vieja), kWhite);
                    ref.PSet(at(n, fase), kRed);
                } else {
                    ref.PSet(at(n, fase), kRed);
                    ref.PSet(at(n, vieja), kWhite);
                }
            }
            ASSERT_TRUE(same(box, ref)) << "tick " << tick;
            frames.add(box.layer());
        }
    }
    EXPECT_EQ(frames.digest(), GetParam().page107);
}

INSTANTIATE_TEST_SUITE_P(AtEveryResolution, SpiralFrames,
                         ::testing::Values(Settings{15, 1, "6289d72d1e85543d", "cdc417a77594a6f8"},
                                           Settings{12, 1, "6c1ff400e0e947dc", "324bc85a80634501"},
                                           Settings{15, 2, "426a77186b68c2fc", "fb5cc6c71b9d7383"},
                                           Settings{15, 1.25, "fd7ad545d5de15a0", "4f49a56ba9526f74"}),
                         [](const auto& info) {
                             return "tpp" + std::to_string(int(info.param.twipsPerPixel)) + "_zoom" +
                                    std::to_string(int(info.param.zoom * 100));
                         });

}  // namespace
