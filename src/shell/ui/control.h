#pragma once
// Control: the base of every interface control. A control is a QWidget whose
// object name is the control name; it reports its class name, carries the
// common properties (text, tool tip, user data, visibility, colours, images,
// padding, size), raises notifications with itself as sender, and runs
// control timers. Controls draw themselves with QPainter in four steps:
// background (colour, then image), status image, text, border.
//
// Sizes, positions and paddings are kept in 96-dpi units and scaled when laid
// out and drawn, so a scale change only needs a new layout.

#include <QBrush>
#include <QHash>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "shell/ui/attribute.h"

class QPainterPath;
class QTimer;

namespace zintor::ui {

class Control;
class UiContext;
class Window;

// One user action or timer: its type ("click", "selectchanged", …), the
// control that raised it and two numbers (the timer id for "timer").
struct Notification {
  QString type;
  Control* sender = nullptr;
  qintptr wParam = 0;
  qintptr lParam = 0;
};

// A handler returns true when it has dealt with the notification, which then
// goes no further.
using NotifyHandler = std::function<bool(const Notification&)>;

// Where a control sits in its container, in 96-dpi units.
struct LayoutHints {
  int width = 0;   // 0: takes a share of the free space
  int height = 0;  // 0: takes the container's inner height (width in vertical layouts)
  int minWidth = 0, minHeight = 0;
  int maxWidth = INT_MAX, maxHeight = INT_MAX;
  QMargins padding;              // space kept around the control inside its container
  std::optional<QRect> floatPos;  // x,y,w,h inside the container; the layout leaves it there
};

using ItemAttributes = std::vector<std::pair<QString, QString>>;

class Control : public QWidget {
 public:
  explicit Control(QWidget* parent = nullptr);
  ~Control() override;

  virtual QString ClassName() const { return QStringLiteral("Control"); }

  QString Name() const { return objectName(); }
  void SetName(const QString& name) { setObjectName(name); }

  // --- Text. A resource text holds a text key; ShownText() is its translation.
  virtual QString Text() const { return text_; }
  virtual void SetText(const QString& text);
  bool IsResourceText() const { return resourceText_; }
  void SetResourceText(bool resourceText);
  QString ShownText() const;
  // The tool tip as set (a text key or a finished text); the widget shows
  // its translation.
  QString ToolTip() const { return toolTip_; }
  void SetToolTip(const QString& text);
  const QString& UserData() const { return userData_; }
  void SetUserData(const QString& data) { userData_ = data; }

  // --- State. Visibility is the control's own flag (a control of a hidden
  // window is still "visible").
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);
  // Sets the flag and the widget without asking the container for a new
  // layout (for containers that decide visibility themselves).
  void ApplyVisible(bool visible);
  // Shows or hides the widget by the flag (a control drawn by its container
  // keeps its widget hidden).
  void ApplyWidgetVisible();
  bool IsEnabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);
  bool IsMouseEnabled() const { return mouseEnabled_; }
  void SetMouseEnabled(bool enabled);
  // A control drawn by its container, under the container's other
  // children, rather than as a widget of its own: the zones of a device
  // picture, repainted every frame, then cost one painter in all instead of
  // one each. The container decides when it takes the control.
  virtual bool CanBeDrawnByContainer() const { return false; }
  bool IsDrawnByContainer() const { return drawnByContainer_; }
  // Also shows or hides the widget by the flag.
  void SetDrawnByContainer(bool drawn);
  // Asks for a repaint where the control is shown: its widget, or its
  // container's widget under it.
  void Repaint();
  // Draws the control's look, the painter in the control's coordinates.
  void PaintLook(QPainter& painter);

  // --- Look.
  QRgb BkColour() const { return bkColour_; }
  void SetBkColour(QRgb colour) { bkColour_ = colour; BackgroundChanged(); }
  QRgb BorderColour() const { return borderColour_; }
  void SetBorderColour(QRgb colour) { borderColour_ = colour; BackgroundChanged(); }
  void SetBorderSize(int size) { borderSize_ = size; BackgroundChanged(); }
  bool HasBorder() const { return borderSize_ > 0 && qAlpha(borderColour_) != 0; }
  QSize BorderRound() const { return borderRound_; }
  QRgb TextColour() const { return textColour_; }
  void SetTextColour(QRgb colour) { textColour_ = colour; update(); }
  // True when the background colour covers every pixel of the control.
  bool PaintsOpaqueBackground() const { return qAlpha(bkColour_) == 255 && borderRound_.isEmpty(); }
  const ImageDesc& BkImage() const { return bkImage_; }
  void SetBkImage(const QString& description);  // empty removes it
  void SetFontId(int id) { fontId_ = id; FontChanged(); update(); }
  int FontId() const { return fontId_; }
  QMargins TextPadding() const { return textPadding_; }

  // --- Position (96-dpi units); each change re-lays out the container.
  const LayoutHints& Hints() const { return hints_; }
  void SetFixedWidth(int width);
  void SetFixedHeight(int height);
  void SetPadding(const QMargins& padding);
  void SetFloatPos(std::optional<QRect> pos);

  // --- Attributes by name, as in a layout; problems go to the trace.
  bool SetAttribute(const QString& name, const QString& value);
  // Takes one attribute; false when the name is not this class's.
  virtual bool ApplyAttribute(const Attribute& a);
  // A child element that is not a control (a combo's <Item>); false when the
  // class takes no such element.
  virtual bool AddItemElement(const QString& element, const ItemAttributes& attributes,
                              AttributeReporter& reporter);

  // --- Finding: this control or the first one below it with that name. A
  // control found is kept by name until a control anywhere gains or loses
  // a child: a page looks its controls up at every refresh, and a search
  // walks hundreds of them.
  Control* FindControl(const QString& name);
  template <class T>
  T* Find(const QString& name) { return dynamic_cast<T*>(FindControl(name)); }

  // --- Notifications. A notification goes to its window's router, if it
  // has one, then to the handlers of the sender and of its containers,
  // innermost first, then to its window's handler, until one returns true.
  // Interface thread only.
  void SetNotifyHandler(NotifyHandler handler) { handler_ = std::move(handler); }
  // This control's own handler only (a router hands an event to its owner).
  bool HandleOwnNotification(const Notification& notification);
  void Notify(const QString& type, qintptr wParam = 0, qintptr lParam = 0);

  // --- Control timers, one per id; starting a running id restarts it.
  // Each period raises "timer" with the id as wParam.
  void StartTimer(int id, int periodMs);
  void StopTimer(int id);
  bool IsTimerRunning(int id) const;

  // --- Context and scale.
  void BindContext(UiContext* context);  // also for the controls below
  UiContext* Context() const { return context_; }
  Window* OwnerWindow() const;
  int Scale() const;  // dots per inch of the window, 96 without one
  int Scaled(int value) const;
  QRect Scaled(const QRect& rect) const;
  QMargins Scaled(const QMargins& margins) const;

  // Shows the texts again after a language change, for the whole subtree.
  virtual void ReapplyTexts();
  // Paints the pictures of this control and of the controls inside it that
  // are set visible onto nothing, and opens the fonts of their texts: the
  // pictures are decoded and scaled, so that the first paint of a page built
  // ahead of showing it, one turn of the event loop, does none of that.
  void PrepareShownLooks();
  // Lays out the children (containers) and then, for RelayoutTree, every
  // container below; scale changes and font changes go through here.
  virtual void Relayout() {}
  void RelayoutTree();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  // False when the control has nothing of its own to draw, so that a repaint
  // of what lies on it (a device picture's zones, every frame) does not
  // paint it at all.
  virtual bool DrawsSomething() const { return true; }
  bool HasBackgroundOrBorder() const;
  // True when every paint covers the whole control, so that Qt need not
  // paint what lies under it (the window's background, its containers').
  virtual bool PaintsEveryPixel() const { return PaintsOpaqueBackground(); }
  virtual void PaintBackground(QPainter& painter);
  virtual void PaintStatusImage(QPainter&) {}
  virtual void PaintText(QPainter&) {}
  virtual void PaintBorder(QPainter& painter);
  // The children the control draws itself (a container's), over its look.
  virtual void PaintDrawnChildren(QPainter&) {}
  // Called after the font id or the scale changed (natively backed controls).
  virtual void FontChanged() {}
  virtual void TextChanged() { update(); }
  // Repaints the control after a change of its background, its border or
  // its size, and the controls in it that paint what lies under them.
  void BackgroundChanged();
  // Whether the control paints what lies under it, its containers'
  // backgrounds, rather than leave them to Qt: Qt then paints nothing under
  // it, and any change of what lies under it repaints it (see
  // BackgroundChanged).
  void SetPaintsWhatLiesUnder(bool paints);

  // Draws an image description into `target` (its dest inside `target`);
  // false when the image cannot be loaded. `tint` colours the image's shape.
  bool DrawImage(QPainter& painter, const ImageDesc& image, const QRect& target,
                 std::optional<QColor> tint = std::nullopt, qreal opacity = 1.0) const;
  bool DrawImage(QPainter& painter, const ImageDesc& image) const { return DrawImage(painter, image, rect()); }
  QFont ControlFont() const;
  void RequestParentRelayout();
  void ShowToolTip();

  QRgb disabledTextColour_ = 0xFFA0A0A0;

 private:
  void PrepareShownLook(QPainter& nothing);
  // Tells Qt whether this control paints every pixel of itself.
  void UpdateOpaquePaint();
  Control* SearchControl(const QString& name);

  QString text_;
  bool resourceText_ = false;
  QString toolTip_;
  QString userData_;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool drawnByContainer_ = false;
  QRgb bkColour_ = 0;
  QRgb borderColour_ = 0;
  int borderSize_ = 0;
  QSize borderRound_;
  QRgb textColour_ = 0xFF000000;
  ImageDesc bkImage_;
  int fontId_ = -1;
  QMargins textPadding_;
  LayoutHints hints_;
  NotifyHandler handler_;
  std::map<int, QTimer*> timers_;
  UiContext* context_ = nullptr;
  QHash<QString, QPointer<Control>> found_;
  uint64_t foundInTree_ = 0;  // the tree's generation when found_ was filled
};

// Fills `area` (only `shape` in it, when given) with `brush` in bands of
// rows: Qt fills more than about a hundred rows on threads of its own,
// starting them at the first paint of a window and waking them at every
// large repaint; a band of fewer rows it fills on this thread.
void FillInBands(QPainter& painter, QRect area, const QBrush& brush, const QPainterPath* shape = nullptr);

// Paints `image` from its description into `target`, honouring source, dest
// (scaled by dpi/96), corner and fade.
void PaintImage(QPainter& painter, const QImage& image, const ImageDesc& desc, const QRect& target, int dpi,
                std::optional<QColor> tint = std::nullopt, qreal opacity = 1.0);

}  // namespace zintor::ui
