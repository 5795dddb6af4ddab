/*
 * Edits one holiday record of the board with a form whose fields after Kind depend on the record's
 * HolidayType. Draw rebuilds the form whenever the kind differs from the one the fields were built
 * for, so choosing another kind brings its fields at once. Under the form it shows the rule in
 * words, this year's date, and a note for records a run never reads. record_ is a 0-based index
 * into editor.board().holidays; Draw draws nothing and Reload returns false when it is past the
 * end.
 */
#include "board/names.h"
#include "editor/editor.h"
#include "editor/widgets/form.h"
#include "editor/holiday_dates.h"
#include "editor/holiday_kinds.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"
#include "text/code_page.h"
#include "text/holiday_words.h"

namespace dorvex::ctl::editor {

namespace {

constexpr int kLabelWidth = 18;

class HolidayView : public View {
 public:
  HolidayView(size_t record, const std::string& focus_key) : record_(record), focus_key_(focus_key) {}

  std::string Heading() const override { return "Holiday record " + std::to_string(record_ + 1); }
  std::string KeyLine() const override {
    return "Tab/\x18\x19 Next field  \x1b\x1a Choose  Esc Back to the list  F1 Help  F2 Save  F10 Quit";
  }
  std::string Help() const override {
    return "One holiday record. Name: shown as the day's label. Code: the base name of\n"
           "the holiday's screens (codes starting DV3074 and DV3225 are the computed\n"
           "Friday the 13th and the April Wednesday). Switch: only On is taken.\n"
           "Kind decides the rule and the fields below it:\n"
           "  Constant  a month and day, moved by an offset in days\n"
           "  Variable  the 1st..4th or Last weekday of a month, moved by an offset\n"
           "  Internal  the next date of the run's own table, in file order\n"
           "  Range     every day from a first to a last date (a season)\n"
           "  Weekly    every such weekday, in one month or in every month\n"
           "  Default   no date\n"
           "The rule in words and the date this year follow every change.";
  }

  void Draw(Editor& editor) override {
    std::vector<HolidayStuff>& records = editor.board().holidays;
    // The record may have been removed since the screen was opened.
    if (record_ >= records.size()) return;
    HolidayStuff& h = records[record_];
    if (form_.size() == 0 || kind_ != h.HolidayType) Build(h);
    int column = 0, row = 0;
    form_.Draw(TopRow(), kLabelWidth, true, &column, &row);
    if (column > 0) editor.CursorAt(column, row);
    // Taking one row per field, this leaves one blank row between the form and the rule.
    int below = TopRow() + static_cast<int>(form_.size()) + 1;
    std::vector<int> places = InternalPlaces(records);
    std::string rule = RuleInWords(h, places[record_]);
    std::string date = DatesInYear(records, editor.host().ctx.now.year)[record_];
    std::vector<std::string> rule_lines =
        WrapText(Utf8ToCp437(rule).value_or(rule), static_cast<size_t>(InsideWidth() - kLabelWidth - 1));
    for (size_t i = 0; i < rule_lines.size(); ++i) {
      Put(kLeftColumn, below, InsideWidth(), Fit(i == 0 ? "Rule" : "", kLabelWidth + 1) + rule_lines[i], FieldAt());
      ++below;
    }
    // Steps back onto the last rule line, so the date line goes directly beneath it; with no rule
    // lines the date takes the first row below the form.
    --below;
    Put(kLeftColumn, below + 1, InsideWidth(),
        Fit("In " + std::to_string(editor.host().ctx.now.year), kLabelWidth + 1) + date, FieldAt());
    // The note goes two rows below the date line.
    if (record_ >= static_cast<size_t>(HoliArrayLimit)) {
      Put(kLeftColumn, below + 3, InsideWidth(), "A run reads only the first 700 records: this one is never used.",
          FieldAt());
    }
  }

  void HandleKey(const Key& key, Editor& editor) override {
    FormScreenKey(form_, key, editor);
  }

  bool Reload(Editor& editor) override {
    std::vector<HolidayStuff>& records = editor.board().holidays;
    if (record_ >= records.size()) return false;
    Build(records[record_]);  // the fields are bound to the record anew
    form_.Reload();
    return true;
  }

  void Commit(Editor& editor) override {
    FormOutcome out = form_.Leave();
    if (!out.message.empty()) editor.Refuse(out.message);
  }

 private:
  void Build(HolidayStuff& h) {
    kind_ = h.HolidayType;
    std::vector<FormField> fields;
    fields.push_back(TextField("Name", "HolidayName", h.HolidayName));
    fields.push_back(TextField("Code", "HolidayCode", h.HolidayCode));
    fields.push_back(ChoiceField("Switch", "OnOffSwitch", h.OnOffSwitch, {0, 1},
                                 [](int v) { return SwitchName(static_cast<uint8_t>(v)); }));
    fields.push_back(ChoiceField("Kind", "HolidayType", h.HolidayType, OfferedKinds(),
                                 [](int v) { return KindName(static_cast<uint8_t>(v)); }));
    for (const KindField& field : FieldsOfKind(h.HolidayType)) fields.push_back(FieldFor(field, h));
    // The focus key applies only to the first build, not to rebuilds after a kind change or a
    // reload.
    bool first = form_.size() == 0;
    form_.SetFields(std::move(fields));
    if (first && !focus_key_.empty()) form_.FocusKey(focus_key_);
  }

  size_t record_;
  std::string focus_key_;
  Form form_;
  // The HolidayType the form's fields were built for; Draw compares it with the record's.
  uint8_t kind_ = 0;
};

}  // namespace

std::unique_ptr<View> HolidayScreen(size_t record, const std::string& focus_key) {
  return std::make_unique<HolidayView>(record, focus_key);
}

}  // namespace dorvex::ctl::editor
