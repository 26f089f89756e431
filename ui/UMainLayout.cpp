// The window's layout: every control with its place, size, caption, entries,
// hint and initial content, the focus order, accessible names and bindings.
#include <QStringList>
#include <algorithm>
#include <limits>

#include "concrete/class_table.h"
#include "concrete/page_fields.h"
#include "rebar/bar_table.h"
#include "rebar/page_fields.h"
#include "ui/UMain.h"

namespace ui {
namespace {

// The calculator panel: a header line of captions, one row of fields for
// each bar group, the totals below the last row.
constexpr QRect kPanelPlace{12, 14, 393, 201};
constexpr int kFieldHeight = 21;
constexpr int kFirstRowY = 32;
constexpr int kRowPitch = 24;
constexpr int kTotalsY = 168;

// The top of row `i`, row 1 being i = 0.
constexpr int RowY(std::size_t i) { return kFirstRowY + static_cast<int>(i) * kRowPitch; }

static_assert(RowY(rebar::kGroupCount - 1) + kFieldHeight <= kTotalsY,
              "the totals stand below the last row");
static_assert(kTotalsY + kFieldHeight <= kPanelPlace.height(), "the totals stand inside the panel");
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();
// A confirmation keeps this far from the totals beside it.
constexpr int kNoticeMargin = 8;

QStringList ToStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const auto& t : texts) list << QString::fromStdString(t);
  return list;
}

ComboBox* MakeList(QWidget* parent, const QString& name, const QRect& rect,
                   const QStringList& entries, int visible, int selected) {
  auto* list = new ComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(rect);
  list->addItems(entries);
  list->setMaxVisibleItems(visible);
  list->setCurrentIndex(selected);
  return list;
}

// A place on the About page widened to `width`; the page's texts end at the
// right edge of the rule above them, so one longer than its place grows to
// the left rather than past the edge of the page.
QRect GrownLeft(const QRect& rect, int width) {
  width = std::max(width, rect.width());
  return {rect.right() + 1 - width, rect.y(), width, rect.height()};
}

// A plain edit field; lengths are NumberEdits.
template <typename Field = Edit>
Field* MakeEdit(QWidget* parent, const QString& name, const QRect& rect, const QString& text = {}) {
  auto* edit = new Field(text, parent);
  edit->setObjectName(name);
  edit->setGeometry(rect);
  return edit;
}

}  // namespace

void TFMain::BuildCalculatorPage() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  PageControl1->addTab(TabSheet1, FromUtf8(rebar::kPageTitle));

  Panel1 = new Panel(TabSheet1);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(kPanelPlace);
  // A lowered outer and a raised inner bevel: an etched frame.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  // The column captions above the rows: name, left edge, given width.
  const auto caption = [this](const char* name, rebar::Column column, int x, int width) {
    return MakeLabel(Panel1, QString::fromLatin1(name), FromUtf8(rebar::kColumns[column].caption),
                     {x, 16, width, 13});
  };
  Label3 = caption("Label3", rebar::kDiameterColumn, 16, 46);
  Label4 = caption("Label4", rebar::kCountColumn, 72, 34);
  Label5 = caption("Label5", rebar::kLengthColumn, 128, 55);
  Label6 = caption("Label6", rebar::kAreaColumn, 224, 73);
  Label7 = caption("Label7", rebar::kMassColumn, 304, 50);

  const QStringList diameters = ToStringList(rebar::BarTable::DiameterTexts());
  QStringList counts;
  for (int n = 0; n <= 10; ++n) counts << QString::number(n);

  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const QString n = QString::number(i + 1);
    const int y = RowY(i);
    CalculatorRow& row = rows_[i];
    row.diameter =
        MakeList(Panel1, QStringLiteral("cbDiam") + n, {16, y, 49, kFieldHeight}, diameters, 20, 0);
    ComboBox* count =
        MakeList(Panel1, QStringLiteral("cbKol") + n, {72, y, 49, kFieldHeight}, counts, 11, 0);
    count->SetEditableWithoutCompleter();
    row.count = count;
    row.count->setInsertPolicy(QComboBox::NoInsert);
    row.count->setEditText(QStringLiteral("0"));
    row.length = MakeEdit<NumberEdit>(Panel1, QStringLiteral("eLen") + n,
                                      {128, y, 65, kFieldHeight}, QStringLiteral("1000"));
    // A pasted count or length is read whole: Qt's default limit of 32767
    // characters would cut it into a different number.
    row.count->lineEdit()->setMaxLength(kNoLengthLimit);
    row.length->setMaxLength(kNoLengthLimit);
    row.area = MakeEdit(Panel1, QStringLiteral("eAs") + n, {224, y, 73, kFieldHeight});
    row.mass = MakeEdit(Panel1, QStringLiteral("eM") + n, {304, y, 73, kFieldHeight});
  }
  eAs = MakeEdit(Panel1, QStringLiteral("eAs"), {224, kTotalsY, 73, kFieldHeight});
  eM = MakeEdit(Panel1, QStringLiteral("eM"), {304, kTotalsY, 73, kFieldHeight});
}

void TFMain::BuildConcretePage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet2, FromUtf8(concrete::kPageTitle));

  GroupBox3 = new QGroupBox(QStringLiteral(" Бетон "), TabSheet2);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(8, 10, 401, 73);
  Label1 = MakeLabel(GroupBox3, QStringLiteral("Label1"), FromUtf8(concrete::kClassCaption),
                     {16, 24, 69, 13});
  Label2 = MakeLabel(GroupBox3, QStringLiteral("Label2"), FromUtf8(concrete::kGradeCaption),
                     {96, 24, 166, 13});
  cbBeton = MakeList(GroupBox3, QStringLiteral("cbBeton"), {16, 40, 73, 21},
                     ToStringList(concrete::ConcreteClassTable::ClassLabels()), 20, 0);
  cbPlastic = MakeList(GroupBox3, QStringLiteral("cbPlastic"), {96, 40, 169, 21},
                       ToStringList(concrete::ConcreteClassTable::GradeEntries()), 8,
                       concrete::kDefaultGradeIndex);
  cbArm = new QCheckBox(FromUtf8(concrete::kReinforcedCaption), GroupBox3);
  cbArm->setObjectName(QStringLiteral("cbArm"));
  cbArm->setGeometry(272, 40, 97, 17);
  cbArm->setChecked(true);

  GroupBox1 = new QGroupBox(QStringLiteral(" Характеристики "), TabSheet2);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 90, 401, 129);
  // Each field's edit, 49x21 at x, y, with its caption label of the given
  // width; caption, hint and names come from the page's description.
  const auto edit = [this](const char* name, concrete::PageField field, int x, int y,
                           int labelWidth) {
    return new LabeledEdit(GroupBox1, QString::fromLatin1(name), {x, y, 49, 21},
                           concrete::kPageFields[field], labelWidth);
  };
  lefck = edit("lefck", concrete::kFck, 16, 24, 47);
  lefctk005 = edit("lefctk005", concrete::kFctk005, 16, 48, 74);
  lefctk095 = edit("lefctk095", concrete::kFctk095, 16, 72, 74);
  lefcgcube = edit("lefcgcube", concrete::kFcgCube, 152, 24, 76);
  lefcm = edit("lefcm", concrete::kFcm, 152, 48, 49);
  lefctm = edit("lefctm", concrete::kFctm, 152, 72, 52);
  leYc = edit("leYc", concrete::kYc, 288, 24, 16);
  lefcd = edit("lefcd", concrete::kFcd, 288, 48, 47);
  lefctd = edit("lefctd", concrete::kFctd, 288, 72, 50);
  leEcm = edit("leEcm", concrete::kEcm, 16, 96, 50);
}

void TFMain::BuildAboutPage() {
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
  PageControl1->addTab(TabSheet3, QStringLiteral("О программе"));

  // The rule is drawn first so the picture and text stand over it.
  Bevel1 = new BottomBevel(TabSheet3);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(8, 8, 401, 161);

  Image1 = new SvgPicture(TabSheet3, QStringLiteral(":/emblem"));
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 8, 120, 120);

  Label8 = new QLabel(
      QStringLiteral("Программа \"Лорит\" включает в себя данные о нормативных и расчетных "
                     "характеристиках тяжелых бетонов по СНБ 5.03.01 \"Бетонные и "
                     "железобетонные конструкции\" и небольшой арматурный калькулятор. Данные "
                     "по бетонам приводятся из таблиц 6.1 и 6.2 вышеуказанного норматива без "
                     "учета примечаний к ним."),
      TabSheet3);
  Label8->setObjectName(QStringLiteral("Label8"));
  Label8->setGeometry(144, 8, 265, 121);
  Label8->setWordWrap(true);
  Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  const QString& email = maker_.email;
  const QRect emailPlace{248, 184, 161, 13};
  Label9 = MakeLabel(TabSheet3, QStringLiteral("Label9"),
                     email.isEmpty() ? QString() : QStringLiteral("E-mail: ") + email, emailPlace);
  Label9->setGeometry(GrownLeft(emailPlace, Label9->width()));
  // A blank text gives a screen reader nothing to meet.
  Label9->setVisible(!email.isEmpty());

  Label10 = new LinkLabel(TabSheet3);
  Label10->setObjectName(QStringLiteral("Label10"));
  Label10->SetLinkText(maker_.websiteHost);
  const QRect linkPlace{274, 200, 135, Label10->FittedHeight(13)};
  Label10->setGeometry(GrownLeft(linkPlace, Label10->sizeHint().width()));
  // Without a site there is nothing to open: no link for a screen reader.
  Label10->setVisible(!maker_.websiteHost.isEmpty());
}

void TFMain::SetFocusOrder() {
  QList<QWidget*> order{PageControl1->tabBar()};
  for (const CalculatorRow& row : rows_) order << row.diameter << row.count << row.length;
  for (const CalculatorRow& row : rows_) order << row.area << row.mass;
  order << eAs << eM;
  // The characteristics box comes before the concrete box.
  order << lefck << lefctk005 << lefctk095 << lefcgcube << lefcm << lefctm << leYc << lefcd
        << lefctd << leEcm;
  order << cbBeton << cbPlastic << cbArm;
  order << Label10;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFMain::SetAccessibleNames() {
  const auto column = [](rebar::Column c) { return FromUtf8(rebar::kColumns[c].spoken); };
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const QString group = QStringLiteral(", группа %1").arg(i + 1);
    const CalculatorRow& row = rows_[i];
    const std::pair<QWidget*, rebar::Column> fields[] = {
        {row.diameter, rebar::kDiameterColumn},
        {row.count, rebar::kCountColumn},
        {row.count->lineEdit(), rebar::kCountColumn},
        {row.length, rebar::kLengthColumn},
        {row.area, rebar::kAreaColumn},
        {row.mass, rebar::kMassColumn}};
    for (const auto& [field, c] : fields) field->setAccessibleName(column(c) + group);
  }
  // "Площадь, см2, всего": the totals' row caption, in lower case after a comma.
  const QString total = QStringLiteral(", ") + FromUtf8(rebar::kTotalCaption).toLower();
  eAs->setAccessibleName(column(rebar::kAreaColumn) + total);
  eM->setAccessibleName(column(rebar::kMassColumn) + total);
  // The boxes' titles carry spaces that keep them off the frame's line; a
  // screen reader needs only the words.
  for (QGroupBox* box : {GroupBox3, GroupBox1}) box->setAccessibleName(box->title().trimmed());
  cbBeton->setAccessibleName(FromUtf8(concrete::kClassCaption));
  cbPlastic->setAccessibleName(FromUtf8(concrete::kGradeCaption));
  // The box's caption, as a name starts: "Железобетон".
  QString reinforced = FromUtf8(concrete::kReinforcedCaption);
  reinforced[0] = reinforced[0].toUpper();
  cbArm->setAccessibleName(reinforced);
  cbArm->setAccessibleDescription(
      QStringLiteral("Армированный бетон, от него зависит коэффициент безопасности"));
  Panel1->setAccessibleName(PageControl1->tabText(0));
  Image1->setAccessibleName(QStringLiteral("Эмблема программы"));
  Label10->setAccessibleName(QStringLiteral("Сайт программы"));
  Label10->setAccessibleDescription(QStringLiteral("Открывает сайт в браузере"));
}

QRect TFMain::NoticePlace() const {
  // On the concrete page, right of Ecm, under the second and third columns;
  // on the calculator, left of the totals, from the diameter column.
  if (PageControl1->currentWidget() == TabSheet2) {
    const QPoint topLeft(lefcm->x(), leEcm->y());
    return {GroupBox1->mapTo(this, topLeft),
            QSize(GroupBox1->width() - lefck->x() - topLeft.x(), leEcm->height())};
  }
  const CalculatorRow& first = rows_.front();
  const QPoint topLeft(first.diameter->x(), eAs->y());
  return {Panel1->mapTo(this, topLeft),
          QSize(eAs->x() - kNoticeMargin - topLeft.x(), eAs->height())};
}

void TFMain::BindEvents() {
  connect(cbBeton, &QComboBox::currentIndexChanged, this, &TFMain::cbBetonChange);
  connect(cbPlastic, &QComboBox::currentIndexChanged, this, &TFMain::cbBetonChange);
  connect(cbArm, &QCheckBox::toggled, this, &TFMain::cbBetonChange);
  for (const CalculatorRow& row : rows_) {
    connect(row.diameter, &QComboBox::currentIndexChanged, this, &TFMain::cbDiam1Change);
    connect(row.count, &QComboBox::editTextChanged, this, &TFMain::cbDiam1Change);
    connect(row.length, &QLineEdit::textChanged, this, &TFMain::cbDiam1Change);
    row.count->installEventFilter(this);
    row.count->lineEdit()->installEventFilter(this);
    row.length->installEventFilter(this);
  }
  connect(Label10, &LinkLabel::clicked, this, &TFMain::Label10Click);
}

}  // namespace ui
