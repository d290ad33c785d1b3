// A container that draws light zones paints what lies under them itself,
// from a kept picture, and a control covered by its own background paints
// every pixel of itself: the window must look exactly as if Qt had painted
// every container under them, before and after the backgrounds change.
#include <QPainter>
#include <QScreen>
#include <cstdlib>

#include "shell/ui/container.h"
#include "shell/ui/custom_controls.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>

namespace zintor::ui::test {
namespace {

class BackdropTest : public UiTest {
 protected:
  // The picture, its layout and the window's root; `rootColour` and the
  // layout's `under` attributes make the cases.
  void OpenPicture(const QByteArray& rootColour, const QByteArray& under = "") {
    QImage light(10, 10, QImage::Format_ARGB32);
    light.fill(QColor(255, 255, 255, 128));  // half transparent: what lies under shows through
    ASSERT_TRUE(light.save(dir_.filePath("light.png")));
    QImage body(40, 20, QImage::Format_ARGB32);
    body.fill(Qt::transparent);
    QPainter(&body).fillRect(0, 0, 20, 20, QColor(0, 0, 255));  // the left half only
    ASSERT_TRUE(body.save(dir_.filePath("body.png")));
    window_ = Open(R"(<Window size="80,40"><VerticalLayout name="root" bkcolor=")" + rootColour + R"(">
        <HorizontalLayout name="layout" inset="10,10,10,10" bkcolor="#FF00FF00" borderround="4,4">)" + under + R"(
          <Container name="picture" bkimage="body.png">
            <DeviceKeyButton name="light_0" pos="5,5,10,10" mouse="false" lightimage="light.png"/>
            <DeviceKeyButton name="light_1" pos="40,5,10,10" mouse="false" lightimage="light.png"/>
          </Container>
        </HorizontalLayout></VerticalLayout></Window>)");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    root_ = window_->FindControl("root");
    picture_ = window_->FindControl("picture");
    root_->installEventFilter(&rootPaints_);
    picture_->installEventFilter(&picturePaints_);
  }

  CDeviceKeyButtonUI* Zone(int i) { return window_->Find<CDeviceKeyButtonUI>(QString("light_%1").arg(i)); }

  // Lights both zones and paints the frame, as the device page does: a
  // repaint of the rectangle around the zones.
  void Light(QRgb colour) {
    for (int i = 0; i < 2; ++i) Zone(i)->SetPreview(true, colour, 255, false);
    const int before = picturePaints_.paints;
    dynamic_cast<Container*>(picture_)->RepaintDrawnChildren(QRect(5, 5, 45, 10));
    ASSERT_GT(picturePaints_.paints, before);
  }

  // What the window shows (the platform's copy of it, not a fresh paint).
  QImage OnScreen() const {
    return window_->screen()->grabWindow(window_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The same window painted afresh, every layer by Qt.
  QImage Rendered() const {
    QImage image(window_->size(), QImage::Format_RGB32);
    window_->render(&image);
    return image;
  }
  QPoint Centre(int zone) const { return picture_->mapTo(window_.get(), QPoint(zone == 0 ? 10 : 45, 10)); }
  QColor ShownAt(int zone) const { return OnScreen().pixelColor(Centre(zone)); }

  std::unique_ptr<Window> window_;
  Control* root_ = nullptr;
  Control* picture_ = nullptr;
  PaintSpy rootPaints_;
  PaintSpy picturePaints_;
};

// Empty when the two pictures are alike, else where and how they first differ.
std::string Difference(const QImage& shown, const QImage& rendered) {
  if (shown.size() != rendered.size()) return "sizes differ";
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != rendered.pixel(x, y)) {
        return QString("at %1,%2: shown %3, painted afresh %4")
            .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(rendered.pixel(x, y), 8, 16).toStdString();
      }
    }
  }
  return {};
}

// Half of a light over what lies under it comes out within a step of rounding.
MATCHER_P3(IsColour, r, g, b, "") {
  return std::abs(arg.red() - r) <= 1 && std::abs(arg.green() - g) <= 1 && std::abs(arg.blue() - b) <= 1;
}

TEST_F(BackdropTest, ZonesOverAnOpaqueWindowRepaintNothingUnderThem) {
  OpenPicture("#FF400000");
  Light(0xFFFF0000);
  // Left zone over the picture's blue, right zone over the layout's green.
  EXPECT_THAT(ShownAt(0), IsColour(128, 0, 127));
  EXPECT_THAT(ShownAt(1), IsColour(128, 127, 0));
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");

  // Another frame: only the picture paints; the containers under it do not.
  const int before = rootPaints_.paints;
  Light(0xFF0000FF);
  EXPECT_EQ(rootPaints_.paints, before);
  EXPECT_THAT(ShownAt(1), IsColour(0, 127, 128));
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");

  // A frame repaints what lies under a zone no longer shown.
  Zone(0)->SetVisible(false);
  Light(0xFF00FF00);
  EXPECT_THAT(ShownAt(0), IsColour(0, 0, 255));
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");
  Zone(0)->SetVisible(true);

  // A new background under the picture shows at the next frame.
  window_->FindControl("layout")->SetBkColour(0xFFFFFFFF);
  QCoreApplication::processEvents();
  Light(0xFF000000);
  EXPECT_THAT(ShownAt(1), IsColour(127, 127, 127));
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");
}

TEST_F(BackdropTest, WhatTheWindowDoesNotCoverIsStillPaintedByQt) {
  // No opaque colour anywhere under the picture: Qt paints the window's
  // background and the layouts under every frame, as for any control.
  OpenPicture("#80400000");
  Light(0xFFFF0000);
  const int before = rootPaints_.paints;
  Light(0xFF00FF00);
  EXPECT_GT(rootPaints_.paints, before);
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");
}

TEST_F(BackdropTest, AControlLowerInTheStackUnderThePictureIsKept) {
  // A floating control of the layout, placed before the picture, lies under
  // its zones: Qt must go on painting it there.
  OpenPicture("#FF400000", R"(<Control name="under" pos="50,15,20,10" bkcolor="#FFFFFF00"/>)");
  Light(0xFFFF0000);
  Light(0xFF0000FF);
  EXPECT_THAT(ShownAt(1), IsColour(127, 127, 128));
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");
}

// Any control whose background covers it whole paints every pixel itself:
// Qt paints nothing of its container under it. With round corners, as a
// disc, or in a see-through colour, what lies under it is Qt's to paint.
TEST_F(BackdropTest, AControlCoveredByItsOwnBackgroundIsNotPaintedUnder) {
  window_ = Open(R"(<Window size="120,40"><HorizontalLayout name="root" bkcolor="#FF102030">
      <Control name="square" width="30" bkcolor="#FF804020"/>
      <Control name="round" width="30" bkcolor="#FF804020" borderround="8,8"/>
      <Control name="glass" width="30" bkcolor="#80804020"/>
      <CircleProgress name="disc" width="30" bkcolor="#FF804020"/>
    </HorizontalLayout></Window>)");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  Control* root = window_->FindControl("root");
  PaintSpy painted;
  root->installEventFilter(&painted);
  auto paintRootAgain = [&] {
    painted.painted = QRegion();
    root->repaint();
    return painted.painted;
  };
  auto centre = [&](const char* name) { return window_->FindControl(name)->geometry().center(); };

  QRegion area = paintRootAgain();
  EXPECT_FALSE(area.contains(centre("square")));
  for (const char* name : {"round", "glass", "disc"}) EXPECT_TRUE(area.contains(centre(name))) << name;
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");

  // See-through now: Qt paints under it again.
  window_->FindControl("square")->SetBkColour(0x80804020);
  QCoreApplication::processEvents();
  area = paintRootAgain();
  EXPECT_TRUE(area.contains(centre("square")));
  EXPECT_EQ(Difference(OnScreen(), Rendered()), "");
}

}  // namespace
}  // namespace zintor::ui::test
