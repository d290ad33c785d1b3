#pragma once
// The program's own controls, built on the standard ones and registered by
// element name (RegisterCustomControls):
//   CircleProgress       CCircleProgressUI       a ring progress
//   DeviceKeyButton      CDeviceKeyButtonUI      one key of a device picture
//   SelectPanel          CSelectPanelUI          rubber-band selection of keys
//   HandImgButton        CHandImgButtonUI        picture button with a delete mark
//   HandImgSelectButton  CHandImgSelectButtonUI  a window onto a larger picture
//   AudioRecord          CAudioRecordUI          sound levels as a bar graph
//   Wnd                  CWndUI                  hosts a separate widget
//   ChartView            CChartViewUI            pie or bar chart

#include <QRubberBand>
#include <array>
#include <span>

#include "shell/ui/button.h"
#include "shell/ui/container.h"
#include "shell/ui/label.h"
#include "shell/ui/progress.h"

namespace zintor::ui {

// A disc in the background colour, a pie in the foreground colour from the
// bottom, clockwise, over the filled share of the range, then a white disc
// 10 (scaled) pixels inside the edge, leaving a ring; then the text.
class CCircleProgressUI : public Progress {
 public:
  explicit CCircleProgressUI(QWidget* parent = nullptr) : Progress(parent) {}
  QString ClassName() const override { return QStringLiteral("CircleProgress"); }
  // The pie's sweep in degrees, 0..360; 0 when the range is empty.
  double SweepDegrees() const { return Fraction() * 360.0; }

 protected:
  bool PaintsEveryPixel() const override { return false; }  // a disc
  void PaintBackground(QPainter& painter) override;
  void PaintStatusImage(QPainter& painter) override;
};

// One key of a device picture: the button's status image, then the lighting
// preview ("lightimage" in the preview colour at its strength), then the
// "keyunsetimage" and "keysetimage" marks when shown. The selection mark is
// set by a SelectPanel and read by the per-key lighting. A double click on
// the enabled button raises "dbclick".
class CDeviceKeyButtonUI : public Button {
 public:
  struct LightPreview {
    bool on = false;
    QRgb colour = 255;
    int strength = 200;  // 0..255
  };

  explicit CDeviceKeyButtonUI(QWidget* parent = nullptr) : Button(parent) {}
  QString ClassName() const override { return QStringLiteral("DeviceKeyButton"); }
  bool ApplyAttribute(const Attribute& a) override;
  // A light zone (a light image, no mouse) is drawn by its container.
  bool CanBeDrawnByContainer() const override { return !IsMouseEnabled() && !lightImage_.IsEmpty(); }

  const LightPreview& Preview() const { return preview_; }
  // `repaint` false leaves the repaint to the caller (several zones at once).
  void SetPreview(bool on, QRgb colour, int strength, bool repaint = true);
  bool IsKeySetShown() const { return keySetShown_; }
  void ShowKeySet(bool shown) { keySetShown_ = shown; Repaint(); }
  bool IsKeyUnsetShown() const { return keyUnsetShown_; }
  void ShowKeyUnset(bool shown) { keyUnsetShown_ = shown; Repaint(); }
  bool IsSelectMarked() const { return selectMarked_; }
  void SetSelectMarked(bool marked) { selectMarked_ = marked; }

 protected:
  void PaintStatusImage(QPainter& painter) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ImageDesc lightImage_, keySetImage_, keyUnsetImage_;
  LightPreview preview_;
  bool keySetShown_ = false;
  bool keyUnsetShown_ = false;
  bool selectMarked_ = false;
};

// A vertical layout that selects its DeviceKeyButton controls with a rubber
// band: press on the panel, drag, release. Every DeviceKeyButton below the
// panel is marked exactly when its rectangle meets the band, and the panel
// raises "click_select_end" once. A release without a drag changes nothing.
class CSelectPanelUI : public VerticalLayout {
 public:
  explicit CSelectPanelUI(QWidget* parent = nullptr) : VerticalLayout(parent) {}
  QString ClassName() const override { return QStringLiteral("SelectPanel"); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
  bool dragged_ = false;
  QPoint origin_;
  QRect band_;
  QRubberBand* rubberBand_ = nullptr;
};

// A button with a picture ("handimage") over its status image and, while the
// pointer is over it and the delete mark is enabled, a delete image
// ("deletenormalimage", "deletehotimage" while the pointer is on it) in a
// 20 by 20 square 30 from the right and 29 from the bottom edge (scaled). A
// release on that square raises "click_handdelete" instead of "click".
// Pointer entry and exit raise "msenter" and "msleave".
class CHandImgButtonUI : public Button {
 public:
  explicit CHandImgButtonUI(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("HandImgButton"); }
  bool ApplyAttribute(const Attribute& a) override;
  void SetDeleteEnabled(bool enabled) { deleteEnabled_ = enabled; update(); }
  bool IsDeleteEnabled() const { return deleteEnabled_; }
  QRect DeleteRect() const;

 protected:
  void PaintStatusImage(QPainter& painter) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void Activate(const QPoint& pos) override;

 private:
  ImageDesc handImage_, deleteNormalImage_, deleteHotImage_;
  bool deleteEnabled_ = false;
  bool deleteHot_ = false;
};

// Shows "handimage" through the button as through a window: a picture larger
// than the button is panned by dragging with the left button; a smaller one
// fills the button. "cursor" names the pointer shape. Raises "msenter" and
// "msleave"; a release after panning is no click.
class CHandImgSelectButtonUI : public Button {
 public:
  explicit CHandImgSelectButtonUI(QWidget* parent = nullptr) : Button(parent) {}
  QString ClassName() const override { return QStringLiteral("HandImgSelectButton"); }
  bool ApplyAttribute(const Attribute& a) override;
  // The visible part of the picture, in picture pixels.
  QRect SourceRect() const;

 protected:
  void PaintStatusImage(QPainter& painter) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void Activate(const QPoint& pos) override;

 private:
  QSize PictureSize() const;
  void ClampOffset();

  ImageDesc handImage_;
  QPoint offset_;
  QPoint pressPos_;
  QPoint offsetAtPress_;
  bool panned_ = false;
};

// 500 sound levels (0..8192, 8192 = full height) as one-pixel black bars two
// pixels apart over the background. Levels 0 to 255 start at their index.
// The attribute "levels" (comma-separated) sets the first levels, for sample
// and test layouts.
class CAudioRecordUI : public Label {
 public:
  static constexpr int kLevels = 500;
  static constexpr int kFullLevel = 8192;

  explicit CAudioRecordUI(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("AudioRecord"); }
  bool ApplyAttribute(const Attribute& a) override;
  // Copies up to kLevels levels, each limited to 0..kFullLevel.
  void SetLevels(std::span<const int> levels);
  int Level(int index) const { return index >= 0 && index < kLevels ? levels_[size_t(index)] : 0; }

 protected:
  void PaintStatusImage(QPainter& painter) override;

 private:
  std::array<int, kLevels> levels_{};
};

// Keeps a separate widget (not owned) on the control's rectangle and shows or
// hides it with the control, without activating it: in window coordinates
// when the widget is a child of the control's window, on the screen otherwise.
class CWndUI : public Control {
 public:
  explicit CWndUI(QWidget* parent = nullptr) : Control(parent) {}
  ~CWndUI() override;
  QString ClassName() const override { return QStringLiteral("Wnd"); }
  void Attach(QWidget* hosted);
  QWidget* Hosted() const { return hosted_; }
  void SyncHosted();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> hosted_;
  QPointer<QWidget> watchedWindow_;
};

// A pie ("view" = "pie") or bar chart ("view" = "histogram"). Bars use
// "pillarimage" ("pillarimagewidth" wide) or a colour each; "shadowimage"
// ("shadowimageheight" high) lies under them; "showtext" writes the names.
// Items come from Add or the attribute "data" ("name:value;name:value").
// A curve ("view" = "curve") joins the items' values as points on a scale
// from "min" to "max" (which may be below zero, as gains are), with a line
// at zero; values outside the scale are drawn at its edge.
class CChartViewUI : public Control {
 public:
  enum class View { Pie, Histogram, Curve };
  explicit CChartViewUI(QWidget* parent = nullptr) : Control(parent) {}
  QString ClassName() const override { return QStringLiteral("ChartView"); }
  bool ApplyAttribute(const Attribute& a) override;
  // Pies and bars take no value below zero (0 is kept instead).
  void Add(const QString& name, double value);
  void RemoveAll();
  int Count() const { return int(items_.size()); }
  double ValueAt(int index) const { return index >= 0 && index < Count() ? items_[size_t(index)].second : 0; }
  View Kind() const { return view_; }
  void SetScale(double minimum, double maximum);
  // Where a curve's point for `value` lies between the top (0) and the
  // bottom (1) of the plot, clamped to the scale.
  double CurveDepth(double value) const;

 protected:
  void PaintStatusImage(QPainter& painter) override;

 private:
  void PaintPie(QPainter& painter, const QRect& area);
  void PaintBars(QPainter& painter, const QRect& area);
  void PaintCurve(QPainter& painter, const QRect& area);

  View view_ = View::Pie;
  ImageDesc shadowImage_, pillarImage_;
  int shadowImageHeight_ = 0;
  int pillarImageWidth_ = 0;
  bool showHtml_ = false;
  bool showText_ = true;
  double minimum_ = 0;
  double maximum_ = 100;
  std::vector<std::pair<QString, double>> items_;
};

}  // namespace zintor::ui
