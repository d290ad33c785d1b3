// The program's own controls: rubber-band selection, ring progress, the
// picture button's delete square, key buttons.
#include "shell/ui/custom_controls.h"
#include "ui_fixture.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>

namespace zintor::ui::test {
namespace {

TEST_F(UiTest, RubberBandMarksExactlyTheKeysItCrossesAndEndsOnce) {
  // Five 20x20 keys in a row, 10 apart: x = 10, 40, 70, 100, 130.
  auto window = Open(R"(<Window size="200,100"><SelectPanel name="device_key_light">
      <DeviceKeyButton name="key_0" pos="10,40,20,20"/>
      <DeviceKeyButton name="key_1" pos="40,40,20,20"/>
      <DeviceKeyButton name="key_2" pos="70,40,20,20"/>
      <DeviceKeyButton name="key_3" pos="100,40,20,20"/>
      <DeviceKeyButton name="key_4" pos="130,40,20,20"/>
      <HorizontalLayout pos="0,80,200,20"><DeviceKeyButton name="key_5" width="20"/></HorizontalLayout>
    </SelectPanel></Window>)");
  auto key = [&](int i) { return window->Find<CDeviceKeyButtonUI>(QString("key_%1").arg(i)); };
  key(4)->SetSelectMarked(true);  // a mark outside the band is cleared
  QWidget* panel = window->FindControl("device_key_light");

  // From an empty spot right of key 3 leftwards to inside key 1: keys 1, 2, 3.
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(125, 10));
  QTest::mouseMove(panel, QPoint(90, 45));
  QTest::mouseMove(panel, QPoint(55, 50));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(55, 50));

  const bool expected[] = {false, true, true, true, false, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(key(i)->IsSelectMarked(), expected[i]) << "key_" << i;
  EXPECT_EQ(Events(), (std::vector<Event>{{"click_select_end", "device_key_light"}}));

  // A press and release without a drag changes no mark and raises nothing.
  events_.clear();
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(180, 10));
  EXPECT_TRUE(key(2)->IsSelectMarked());
  EXPECT_EQ(Events(), std::vector<Event>{});

  // A band reaching into nested layouts marks the keys there too.
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(190, 95));
  QTest::mouseMove(panel, QPoint(5, 85));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(5, 85));
  EXPECT_TRUE(key(5)->IsSelectMarked());
  EXPECT_FALSE(key(2)->IsSelectMarked());
}

QImage Paint(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget->render(&image);
  return image;
}

TEST_F(UiTest, RingProgressDrawsTheShareClockwiseFromTheBottom) {
  auto window = Open(R"(<Window size="100,100"><CircleProgress name="ring" min="0" max="100" value="50"
      bkcolor="#FF0000FF" fgcolor="#FFFF0000"/></Window>)");
  auto* ring = window->Find<CCircleProgressUI>("ring");
  // Half: the left half of the ring (clockwise from six o'clock) is filled.
  QImage image = Paint(ring);
  EXPECT_EQ(image.pixel(4, 50), 0xFFFF0000u);   // ring, left
  EXPECT_EQ(image.pixel(95, 50), 0xFF0000FFu);  // ring, right
  EXPECT_EQ(image.pixel(50, 50), 0xFFFFFFFFu);  // white inner disc

  // Equal minimum and maximum: no pie, no division by zero.
  ring->SetRange(30, 30);
  ring->SetValue(30);
  EXPECT_EQ(ring->SweepDegrees(), 0.0);
  image = Paint(ring);
  EXPECT_EQ(image.pixel(4, 50), 0xFF0000FFu);
  EXPECT_EQ(image.pixel(95, 50), 0xFF0000FFu);

  // A range that does not start at 0 still fills by the share of the range.
  ring->SetRange(100, 200);
  ring->SetValue(150);
  EXPECT_DOUBLE_EQ(ring->SweepDegrees(), 180.0);
}

TEST_F(UiTest, HandImageButtonDeleteSquareRaisesClickHandDelete) {
  auto window = Open(R"(<Window size="100,100"><HandImgButton name="hand_btn"/></Window>)");
  auto* button = window->Find<CHandImgButtonUI>("hand_btn");
  EXPECT_EQ(button->DeleteRect(), QRect(70, 71, 20, 20));
  const QPoint onSquare(75, 80);

  QTest::mouseClick(button, Qt::LeftButton, {}, onSquare);  // mark disabled: an ordinary click
  button->SetDeleteEnabled(true);
  QTest::mouseClick(button, Qt::LeftButton, {}, onSquare);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(Events(), (std::vector<Event>{{"click", "hand_btn"}, {"click_handdelete", "hand_btn"}, {"click", "hand_btn"}}));
}

TEST_F(UiTest, DeviceKeyButtonDrawsPreviewAndMarksAndRaisesDbClick) {
  QImage mask(10, 10, QImage::Format_ARGB32);
  mask.fill(Qt::white);
  for (int x = 0; x < 10; ++x) mask.setPixel(x, 9, 0x00FFFFFF);  // outside the light's shape
  ASSERT_TRUE(mask.save(dir_.filePath("light.png")));
  QImage mark(10, 10, QImage::Format_ARGB32);
  mark.fill(Qt::transparent);
  mark.setPixel(0, 0, 0xFF00FF00);
  ASSERT_TRUE(mark.save(dir_.filePath("set.png")));
  auto window = Open(R"(<Window size="40,40"><DeviceKeyButton name="key_7" lightimage="light.png"
      keysetimage="set.png" bkcolor="#FF000000"/></Window>)");
  auto* key = window->Find<CDeviceKeyButtonUI>("key_7");
  EXPECT_FALSE(key->Preview().on);
  EXPECT_EQ(key->Preview().colour, 255u);
  EXPECT_EQ(key->Preview().strength, 200);
  EXPECT_EQ(Paint(key).pixel(20, 20), 0xFF000000u);

  key->SetPreview(true, 0xFFFF0000, 255);
  key->ShowKeySet(true);
  const QImage image = Paint(key);
  EXPECT_EQ(image.pixel(20, 20), 0xFFFF0000u);  // the light image in the preview colour
  EXPECT_EQ(image.pixel(20, 39), 0xFF000000u);  // only in the light's shape
  EXPECT_EQ(image.pixel(1, 1), 0xFF00FF00u);    // the key-set mark over it

  QTest::mouseDClick(key, Qt::LeftButton, {}, QPoint(5, 5));
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), Event{"dbclick", "key_7"}), events.end());
}

TEST_F(UiTest, LightZonesAreDrawnByTheirContainerUnderItsOtherChildren) {
  QImage light(10, 10, QImage::Format_ARGB32);
  light.fill(Qt::white);
  ASSERT_TRUE(light.save(dir_.filePath("light.png")));
  auto window = Open(R"(<Window size="60,20"><Container name="picture" bkcolor="#FF000000">
      <DeviceKeyButton name="light_0" pos="0,0,20,20" mouse="false" lightimage="light.png"/>
      <Control name="cover" pos="15,0,5,20" bkcolor="#FF0000FF"/>
      <DeviceKeyButton name="light_1" pos="20,0,20,20" mouse="false" lightimage="light.png"/>
      <DeviceKeyButton name="key_0" pos="40,0,20,20" lightimage="light.png"/>
    </Container></Window>)");
  auto* picture = window->FindControl("picture");
  auto zone = [&](const char* name) { return window->Find<CDeviceKeyButtonUI>(name); };
  // A zone keeps its place and its own visible flag, without a widget on screen.
  EXPECT_TRUE(zone("light_0")->IsDrawnByContainer());
  EXPECT_TRUE(zone("light_0")->IsVisible());
  EXPECT_TRUE(zone("light_0")->isHidden());
  EXPECT_EQ(zone("light_1")->geometry(), QRect(20, 0, 20, 20));
  // A key that takes the mouse stays a widget of its own.
  EXPECT_FALSE(zone("key_0")->IsDrawnByContainer());
  EXPECT_FALSE(zone("key_0")->isHidden());

  zone("light_0")->SetPreview(true, 0xFFFF0000, 255);
  zone("light_1")->SetPreview(true, 0xFF00FF00, 255);
  QImage image = Paint(picture);
  EXPECT_EQ(image.pixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(image.pixel(17, 5), 0xFF0000FFu);  // the container's other children over it
  EXPECT_EQ(image.pixel(30, 5), 0xFF00FF00u);
  // The strength is the light's opacity over what lies under it.
  zone("light_0")->SetPreview(true, 0xFFFF0000, 128);
  EXPECT_NEAR(qRed(Paint(picture).pixel(5, 5)), 128, 1);

  // A change of colour repaints the zone's place on its container.
  PaintSpy spy;
  picture->installEventFilter(&spy);
  QCoreApplication::processEvents();
  spy.painted = QRegion();
  zone("light_1")->SetPreview(true, 0xFF0000FF, 255);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.painted.isEmpty(); }, 5000));
  EXPECT_TRUE(spy.painted.contains(QRect(20, 0, 20, 20)));

  // A zone made invisible is no longer drawn.
  zone("light_1")->SetVisible(false);
  image = Paint(picture);
  EXPECT_EQ(image.pixel(30, 5), 0xFF000000u);
}

// Filled in bands of rows (so that Qt fills on this thread), a tall area
// looks exactly as filled at once: a plain rectangle and a rounded shape,
// a colour and a gradient, with and without a clip.
TEST(FillInBands, LooksAsOneFill) {
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(3, 2, 90, 290), 8, 8);
  QLinearGradient gradient(0, 0, 0, 300);
  gradient.setColorAt(0, Qt::red);
  gradient.setColorAt(1, QColor(0, 0, 255, 128));
  for (const QPainterPath* shape : std::initializer_list<const QPainterPath*>{nullptr, &rounded}) {
    for (const QBrush& brush : {QBrush(QColor(10, 200, 30)), QBrush(gradient)}) {
      for (const std::optional<QRect> clip : {std::optional<QRect>(), std::optional<QRect>(QRect(5, 50, 60, 170))}) {
        auto paint = [&](bool inBands) {
          QImage image(100, 300, QImage::Format_ARGB32_Premultiplied);
          image.fill(Qt::white);
          QPainter painter(&image);
          painter.setRenderHint(QPainter::Antialiasing);
          if (clip) painter.setClipRect(*clip);
          const QRect area(0, 0, 100, 300);
          if (inBands) {
            FillInBands(painter, area, brush, shape);
          } else if (shape) {
            painter.fillPath(*shape, brush);
          } else {
            painter.fillRect(area, brush);
          }
          return image;
        };
        EXPECT_EQ(paint(true), paint(false)) << (shape ? "rounded" : "plain") << ", clipped " << clip.has_value();
      }
    }
  }
}

// A rounded background looks exactly as its shape filled at once, whether
// its corners take a few rows or half its height.
TEST_F(UiTest, ARoundedBackgroundLooksAsItsShapeFilledAtOnce) {
  for (const char* round : {"8,8", "12,5", "40,200"}) {
    auto window = Open(QByteArray(R"(<Window size="90,300"><Control name="panel" bkcolor="#FF1F6228" borderround=")") +
                       round + R"("/></Window>)");
    QWidget* panel = window->FindControl("panel");
    const QSize radii = *ParseSize(round);
    QImage expected(panel->size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(panel->rect()), radii.width(), radii.height());
    painter.fillPath(shape, QColor(0x1F, 0x62, 0x28));
    painter.end();
    QImage painted(panel->size(), QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    panel->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());  // no window background
    EXPECT_EQ(painted, expected) << round;
  }
}

// Small rounded controls (a keyboard's keys) draw their background from a
// picture kept for their look: over what lies under them, it must look as
// the shape filled there at once, the first time and from the kept picture.
TEST_F(UiTest, ASmallRoundedBackgroundLooksAsItsShapeFilledAtOnce) {
  for (const char* look : {R"(bkcolor="#C8121419" borderround="6,6")", R"(bkcolor="#FF1F6228" borderround="4,9")"}) {
    auto window = Open(QByteArray(R"(<Window size="60,40"><HorizontalLayout bkcolor="#FFD04020" inset="5,5,5,5">
        <Control name="key" width="21" height="21" )") + look + R"(/><Control name="wide" width="25" height="21" )" +
                       look + R"(/></HorizontalLayout></Window>)");
    QImage expected(window->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(0xD0, 0x40, 0x20));
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const char* name : {"key", "wide"}) {
      const Control* key = window->FindControl(name);
      QPainterPath shape;
      shape.addRoundedRect(QRectF(key->geometry()), key->BorderRound().width(), key->BorderRound().height());
      painter.fillPath(shape, QColor::fromRgba(key->BkColour()));
    }
    painter.end();
    for (int time = 0; time < 2; ++time) {
      QImage painted(window->size(), QImage::Format_ARGB32_Premultiplied);
      window->render(&painted);
      EXPECT_EQ(painted, expected) << look << " time " << time;
    }
  }
}

TEST_F(UiTest, HandImageSelectButtonPansALargerPictureWithinItsBounds) {
  QImage picture(240, 160, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(dir_.filePath("big.png")));
  auto window = Open(R"(<Window size="100,50"><HandImgSelectButton name="pick" handimage="big.png"/></Window>)");
  auto* button = window->Find<CHandImgSelectButtonUI>("pick");
  EXPECT_EQ(button->SourceRect(), QRect(0, 0, 100, 50));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(80, 40));
  QTest::mouseMove(button, QPoint(50, 30));
  EXPECT_EQ(button->SourceRect(), QRect(30, 10, 100, 50));
  QTest::mouseMove(button, QPoint(-500, -500));  // held at the picture's far edge
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-500, -500));
  EXPECT_EQ(button->SourceRect(), QRect(140, 110, 100, 50));
  // Panning is no click.
  for (const Event& e : Events()) EXPECT_NE(e.type, "click");
}

TEST_F(UiTest, WndFollowsItsControlAndShowsWithIt) {
  auto window = Open(R"(<Window size="200,100"><HorizontalLayout inset="10,20,0,0">
      <Label width="30"/><Wnd name="host" width="50" height="40"/></HorizontalLayout></Window>)");
  auto* host = window->Find<CWndUI>("host");
  QWidget hosted(window.get());
  host->Attach(&hosted);
  EXPECT_EQ(hosted.geometry(), QRect(40, 20, 50, 40));
  host->SetVisible(false);
  EXPECT_TRUE(hosted.isHidden());
  host->SetVisible(true);
  host->SetFixedWidth(60);
  EXPECT_EQ(hosted.geometry(), QRect(40, 20, 60, 40));
  EXPECT_FALSE(hosted.isHidden());
}

TEST_F(UiTest, AudioRecordStartsWithItsIndexAndLimitsLevels) {
  CAudioRecordUI record;
  EXPECT_EQ(record.Level(0), 0);
  EXPECT_EQ(record.Level(255), 255);
  EXPECT_EQ(record.Level(256), 0);
  const int levels[] = {-5, 9000, 4096};
  record.SetLevels(levels);
  EXPECT_EQ(record.Level(0), 0);
  EXPECT_EQ(record.Level(1), 8192);
  EXPECT_EQ(record.Level(2), 4096);
}

}  // namespace
}  // namespace zintor::ui::test
