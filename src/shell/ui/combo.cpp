#include "shell/ui/combo.h"

#include <QComboBox>
#include <QListView>
#include <QStandardItemModel>

#include "shell/ui/ui_context.h"

namespace zintor::ui {

Combo::Combo(QWidget* parent) : Control(parent), box_(new QComboBox(this)) {
  QObject::connect(box_, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!quiet_) Notify(QStringLiteral("itemselect"));
  });
}

bool Combo::ApplyAttribute(const Attribute& a) {
  if (a.Is("itemheight")) return a.TakeInt(itemHeight_);
  if (a.Is("selectedid")) return a.TakeInt(pendingSelection_);
  return Control::ApplyAttribute(a);
}

bool Combo::AddItemElement(const QString& element, const ItemAttributes& attributes, AttributeReporter& reporter) {
  if (element.compare(QLatin1String("Item"), Qt::CaseInsensitive) != 0) return false;
  Item item;
  for (const auto& [name, value] : attributes) {
    const Attribute a(name, value, reporter);
    if (a.Is("text")) a.TakeText(item.text);
    else if (a.Is("userdata")) a.TakeText(item.userData);
    else if (a.Is("height")) a.TakeInt(item.height);
    else if (a.Is("resourcetext")) a.TakeBool(item.resourceText);
    else if (a.Is("visible")) a.TakeBool(item.visible);
    else reporter.Warning(QStringLiteral("<Item> has no attribute \"%1\"").arg(name));
  }
  Add(item);
  if (pendingSelection_ == Count() - 1) SelectItem(pendingSelection_, false);
  return true;
}

int Combo::Add(const Item& item) {
  Insert(Count(), item);
  return Count() - 1;
}

bool Combo::Insert(int index, const Item& item) {
  if (index < 0 || index > Count()) return false;
  items_.insert(items_.begin() + index, item);
  quiet_ = true;
  box_->insertItem(index, QString());
  quiet_ = false;
  ShowItem(index);
  return true;
}

bool Combo::Remove(int index) {
  if (index < 0 || index >= Count()) return false;
  items_.erase(items_.begin() + index);
  quiet_ = true;
  box_->removeItem(index);
  quiet_ = false;
  return true;
}

void Combo::RemoveAll() {
  items_.clear();
  quiet_ = true;
  box_->clear();
  quiet_ = false;
}

const Combo::Item* Combo::ItemAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &items_[size_t(index)];
}

int Combo::CurrentIndex() const { return box_->currentIndex(); }

void Combo::SetTextEditable() {
  if (box_->isEditable()) return;
  box_->setEditable(true);
  box_->setInsertPolicy(QComboBox::NoInsert);
}

QString Combo::EditedText() const { return box_->currentText(); }

bool Combo::SelectItem(int index, bool raiseEvent) {
  if (index < -1 || index >= Count()) return false;
  quiet_ = !raiseEvent;
  box_->setCurrentIndex(index);
  quiet_ = false;
  return true;
}

int Combo::FindUserData(const QString& userData) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[size_t(i)].userData == userData) return i;
  }
  return -1;
}

bool Combo::SetItemVisible(int index, bool visible) {
  if (index < 0 || index >= Count()) return false;
  items_[size_t(index)].visible = visible;
  ShowItem(index);
  return true;
}

void Combo::ShowItem(int index) {
  const Item& item = items_[size_t(index)];
  box_->setItemText(index, item.resourceText && Context() ? Context()->Text(item.text) : item.text);
  const int height = item.height > 0 ? item.height : itemHeight_;
  if (height > 0) box_->setItemData(index, QSize(0, Scaled(height)), Qt::SizeHintRole);
  // The box makes its popup's view when first asked for it, which is dear:
  // only a hidden row needs it before the popup opens.
  if (!item.visible || rowsHidden_) {
    rowsHidden_ = true;
    if (auto* view = qobject_cast<QListView*>(box_->view())) view->setRowHidden(index, !item.visible);
  }
  // The box skips disabled rows when the keys or the wheel move the selection.
  if (auto* model = qobject_cast<QStandardItemModel*>(box_->model())) {
    if (QStandardItem* row = model->item(index)) row->setEnabled(item.visible);
  }
}

void Combo::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  box_->setGeometry(rect());
}

void Combo::FontChanged() {
  box_->setFont(ControlFont());
  box_->setGeometry(rect());
  for (int i = 0; i < Count(); ++i) ShowItem(i);
}

void Combo::ReapplyTexts() {
  Control::ReapplyTexts();
  for (int i = 0; i < Count(); ++i) ShowItem(i);
}

}  // namespace zintor::ui
