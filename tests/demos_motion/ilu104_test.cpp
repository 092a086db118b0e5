// Page 104: the order in which each pair shows and hides its pictures, the independence of the two
// pairs, "girar" restarting from the first picture, and the pictures themselves.

#include "demos/motion/ilu104.h"
#include "tests/demos_lines/page_fixture.h"

#include "assets/drawings.h"
#include "metafile/wmf.h"

#include <QPainter>

using Vars = demos::ilu104::Vars;

namespace {

class Ilu104Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu104");
    }
    Vars& vars() { return program().vars<Vars>("ilu104"); }
    void tick(const char* timer) { s->raise(s->timer(timer).onTimer); }
    bool shows(const char* box) { return s->pictureBox(box).isVisibleTo(&s->window()); }
    // Which pictures of the four show, as a string of the visible ones' numbers ("13", "2", "").
    std::string showing() {
        std::string out;
        for (const char* b : {"base1", "base2", "base3", "base4"})
            if (shows(b))
                out += b[4];
        return out;
    }

    shell::Screen* s = nullptr;
};

TEST_F(Ilu104Test, OpensWithAllFourHiddenAndBothTimersOff) {
    EXPECT_EQ(showing(), "");
    EXPECT_FALSE(s->timer("tiempo1").Enabled());
    EXPECT_FALSE(s->timer("tiempo2").Enabled());
    EXPECT_EQ(s->timer("tiempo1").period(), 80);
    EXPECT_EQ(s->timer("tiempo2").period(), 200);
    s->button("parar1").click();
    s->button("parar2").click();
    EXPECT_EQ(showing(), "");  // "parar" of a pair never started shows nothing
    // Both pictures of a pair share their place on the screen.
    const QPoint origin = s->window().mapFromGlobal(s->pictureBox("base1").mapToGlobal(QPoint()));
    const QPoint lower = s->window().mapFromGlobal(s->pictureBox("base3").mapToGlobal(QPoint()));
    EXPECT_EQ(origin, shell::toPixels(QRect(6700, 1000, 1, 1)).topLeft());
    EXPECT_EQ(lower, shell::toPixels(QRect(6760, 4000, 1, 1)).topLeft());
    EXPECT_EQ(s->pictureBox("base1").geometry(), s->pictureBox("base2").geometry());
    EXPECT_EQ(s->pictureBox("base3").geometry(), s->pictureBox("base4").geometry());
}

TEST_F(Ilu104Test, EachPairTakesTurnsAndGirarRestartsFromTheFirstPicture) {
    struct Pair {
        const char *girar, *parar, *timer;
        std::string first, second;
        std::int16_t Vars::*fase;
    };
    for (const Pair& p : {Pair{"girar1", "parar1", "tiempo1", "1", "2", &Vars::fase1},
                          Pair{"girar2", "parar2", "tiempo2", "3", "4", &Vars::fase2}}) {
        SCOPED_TRACE(p.timer);
        program().Unload("ilu104");
        s = &show("ilu104");
        s->button(p.girar).click();
        EXPECT_EQ(showing(), p.first);
        EXPECT_EQ(vars().*p.fase, 1);
        EXPECT_TRUE(s->timer(p.timer).Enabled());
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            tick(p.timer);
            seen.push_back(showing());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{p.second, p.first, p.second, p.first}));
        tick(p.timer);
        s->button(p.parar).click();  // stopped while the second shows: it stays
        EXPECT_EQ(showing(), p.second);
        s->button(p.girar).click();
        EXPECT_EQ(showing(), p.first);
        tick(p.timer);
        EXPECT_EQ(showing(), p.second);
        s->button(p.girar).click();  // while running: back to the first at once
        EXPECT_EQ(showing(), p.first);
        EXPECT_EQ(vars().*p.fase, 1);
        s->button(p.parar).click();
    }
}

TEST_F(Ilu104Test, ThePairsAreIndependent) {
    s->button("girar1").click();
    s->button("girar2").click();
    EXPECT_EQ(showing(), "13");
    tick("tiempo1");
    EXPECT_EQ(showing(), "23");
    tick("tiempo1");
    tick("tiempo2");
    EXPECT_EQ(showing(), "14");
    s->button("parar1").click();
    EXPECT_TRUE(s->timer("tiempo2").Enabled());
    tick("tiempo2");
    EXPECT_EQ(showing(), "13");
    s->button("parar2").click();
}

TEST_F(Ilu104Test, ComingBackShowsNoRingUntilGirar) {
    s->button("girar1").click();
    s->button("girar2").click();
    tick("tiempo1");
    s = &leaveAndReturn("ilu104", "ilu105");
    EXPECT_EQ(showing(), "");
    EXPECT_FALSE(s->timer("tiempo1").Enabled());
    EXPECT_FALSE(s->timer("tiempo2").Enabled());
}

// Each picture wraps one bitmap, 251 or 250 pixels square, in a box of 4517 or 4500 twips; the
// ring is olive with blue bars, white inside and outside.
TEST(Ilu104Pictures, FourMaskedRingBitmapsOfTheirDeclaredSizes) {
    struct Case {
        const char* name;
        int twips, side;
        bool disc;
    };
    for (const Case& c : {Case{"ilu104_base1", 4517, 251, false}, Case{"ilu104_base2", 4500, 250, false},
                          Case{"ilu104_base3", 4517, 251, true}, Case{"ilu104_base4", 4500, 250, true}}) {
        SCOPED_TRACE(c.name);
        const wmf::ReadResult read = wmf::read(assets::drawing(QString::fromLatin1(c.name)));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(wmf::boundingBox(*read.document), QRect(0, 0, c.twips, c.twips));
        EXPECT_EQ(wmf::unitsPerInch(*read.document), 1440);
        QImage img(c.side, c.side, QImage::Format_RGB32);
        img.fill(Qt::gray);  // the mask must cover it all
        {
            QPainter p(&img);
            wmf::render(*read.document, p, QRectF(0, 0, c.side, c.side));
        }
        const int m = c.side / 2;
        EXPECT_EQ(QColor(img.pixel(2, 2)), QColor(Qt::white));              // outside
        const QColor centre = img.pixelColor(m, m);
        if (c.disc)
            EXPECT_TRUE(centre.red() > centre.blue() + 30 && centre.green() > centre.blue()) << centre.name().toStdString();
        else
            EXPECT_EQ(centre, QColor(Qt::white));                            // inside
        // Around the ring, between the radii: olive and blue, nothing else but outline black.
        int olive = 0, blue = 0;
        for (int a = 0; a < 360; ++a) {
            const double r = c.side * 0.39, t = a * 3.14159265 / 180;
            const QColor px = img.pixelColor(int(m + r * std::cos(t)), int(m - r * std::sin(t)));
            if (std::abs(px.red() - 166) < 20 && std::abs(px.green() - 162) < 20 && px.blue() < 30)
                ++olive;
            else if (px.blue() > 220 && px.red() < 30 && px.green() < 30)
                ++blue;
        }
        EXPECT_GT(olive, 150);
        EXPECT_GT(blue, 60);
    }
    EXPECT_NE(assets::drawing(u"ilu104_base1"), assets::drawing(u"ilu104_base2"));
}

}  // namespace
