#pragma once
// Combo: a drop-down list (a QComboBox inside the control). Items have a
// text (a text key when the item is a resource text), user data and a height.
// A selection by the user raises "itemselect"; SelectItem chooses whether to.
// Layout: <Combo name="…"><Item text="…" userdata="…" height="24" resourcetext="true" visible="false"/></Combo>

#include "shell/ui/control.h"

class QComboBox;

namespace zintor::ui {

class Combo : public Control {
 public:
  struct Item {
    QString text{};
    QString userData{};
    int height = 0;  // 96-dpi units; 0: the font's height
    bool resourceText = false;
    bool visible = true;
  };

  explicit Combo(QWidget* parent = nullptr);
  QString ClassName() const override { return QStringLiteral("Combo"); }
  bool ApplyAttribute(const Attribute& a) override;
  bool AddItemElement(const QString& element, const ItemAttributes& attributes, AttributeReporter& reporter) override;

  int Add(const Item& item);  // returns its index
  bool Insert(int index, const Item& item);
  bool Remove(int index);
  void RemoveAll();
  int Count() const { return int(items_.size()); }
  const Item* ItemAt(int index) const;
  // -1 when nothing is selected.
  int CurrentIndex() const;
  // Selects `index` (-1 clears); raises "itemselect" when `raiseEvent` is set
  // and the selection changed. False when `index` is out of range.
  bool SelectItem(int index, bool raiseEvent = true);
  int FindUserData(const QString& userData) const;
  // False when `index` is out of range.
  bool SetItemVisible(int index, bool visible);
  // Lets the user type in the box without the typing ever adding an item;
  // EditedText is what the box shows, typed or selected.
  void SetTextEditable();
  QString EditedText() const;
  QComboBox* Box() const { return box_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void FontChanged() override;
  void ReapplyTexts() override;

 private:
  void ShowItem(int index);

  QComboBox* box_;
  std::vector<Item> items_;
  int itemHeight_ = 0;
  int pendingSelection_ = -1;
  bool quiet_ = false;
  bool rowsHidden_ = false;  // some row was hidden in the popup's view
};

}  // namespace zintor::ui
