/*
 * Builds the class report as one self-contained HTML page, with its styles and SVG charts inline.
 * class_html appends the parts in reading order to a single Page, each part taking its figures
 * from the same const summary. Markup goes in through operator<< and text from the records through
 * text(), which escapes it; that split is what keeps a name from being read as markup. Pupils and
 * activities are addressed by their index in the summary, so a pupil's number and an activity's
 * short name agree throughout the page.
 */
#include "report_html.h"

#include <algorithm>
#include <array>
#include <vector>

#include "number_text.h"
#include "report_text.h"

namespace {

constexpr std::string_view no_name = "未记名";
// A cap for the table's last column; the chart has its own, over the whole class.
constexpr std::size_t mistakes_per_activity = 3;
constexpr std::size_t mistakes_charted = 10;

// Nothing may be fetched: the browser is told so, and the page has nothing to fetch.
constexpr std::string_view page_head = R"(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>班级练习报告</title>
<style>
@page { size: A4; margin: 14mm 12mm; }
body { font-family: "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Microsoft YaHei", "SimSun", sans-serif;
  font-size: 10.5pt; color: #111; margin: 0 auto; max-width: 186mm; padding: 4mm;
  -webkit-print-color-adjust: exact; print-color-adjust: exact; }
h1 { font-size: 17pt; margin: 0 0 2mm; }
h2 { font-size: 13pt; margin: 7mm 0 2mm; border-bottom: 1px solid #999; }
h3 { font-size: 11pt; margin: 4mm 0 1mm; }
p.read { margin: 0 0 3mm; color: #333; }
table { border-collapse: collapse; width: 100%; margin: 1mm 0 3mm; }
th, td { border: 1px solid #bbb; padding: 1px 4px; text-align: left; vertical-align: top; }
th { background: #e8e8f0; font-weight: normal; white-space: nowrap; }
td.n { text-align: right; white-space: nowrap; }
tr { break-inside: avoid; }
figure { margin: 2mm 0 4mm; break-inside: avoid; }
figcaption { font-size: 10pt; color: #333; }
svg { width: 100%; height: auto; }
svg text { font-size: 12px; fill: #111; }
.grid { font-size: 9pt; }
.grid td, .grid th { text-align: center; padding: 1px 2px; white-space: nowrap; }
span.count { white-space: nowrap; }
.grid td.who, .grid th.who { text-align: left; white-space: nowrap; }
.s-mastered { background: #9be39b; } .s-practising { background: #fff2a0; }
.s-needs_help { background: #f3a0a0; } .s-review_due { background: #a8c8f0; } .s-not_tried { color: #999; }
.legend span { display: inline-block; padding: 0 6px; margin-right: 4px; border: 1px solid #bbb; }
section.pupil { break-inside: avoid; }
.anon { display: none; }
#hide-names:checked ~ main .name { display: none; }
#hide-names:checked ~ main .anon { display: inline; }
#hide-names { position: absolute; opacity: 0; }
label.switch { display: inline-block; border: 1px solid #557; border-radius: 4px; padding: 3px 10px;
  background: #eef; cursor: pointer; margin-bottom: 3mm; }
#hide-names:checked + label.switch { background: #557; color: #fff; }
#hide-names:focus-visible + label.switch { outline: 2px solid #00a; }
@media print { label.switch { display: none; } h2 { break-after: avoid; } }
</style>
</head>
<body>
<input type="checkbox" id="hide-names"><label class="switch" for="hide-names">隐藏姓名（投影用）</label>
<main>
)";

// Closes the main element that page_head leaves open. Everything between them must stay inside it,
// as the rules that hide names reach only into main.
constexpr std::string_view page_end = "</main>\n</body>\n</html>\n";

// How one mastery state is drawn. The css name must match a rule in page_head's style, or the cell
// has no colour.
struct StateLook {
  MasteryState state;
  std::string_view css;
  std::string_view mark;  // in the grid, short so that a class's activities fit across A4
};
// This order is also the legend's. not_tried stays last, because look_of falls back to the last
// entry.
constexpr std::array<StateLook, 5> state_looks = {{
    {MasteryState::mastered, "s-mastered", "掌握"},
    {MasteryState::practising, "s-practising", "练习"},
    {MasteryState::needs_help, "s-needs_help", "帮助"},
    {MasteryState::review_due, "s-review_due", "复习"},
    {MasteryState::not_tried, "s-not_tried", "—"},
}};

const StateLook& look_of(MasteryState state) {
  for (const StateLook& look : state_looks)
    if (look.state == state) return look;
  return state_looks.back();
}

// Collects the page's text. Each call returns the page, so that raw markup can follow escaped text
// in one statement, as in page.text(name) << "</td>".
class Page {
 public:
  // Appended as it is: for markup, and for texts made here from fixed words and numbers.
  Page& operator<<(std::string_view text) {
    html_ += text;
    return *this;
  }
  // For anything that comes from the records, inside elements and inside quoted attributes alike.
  Page& text(std::string_view shown) {
    html_ += html_escaped(shown);
    return *this;
  }
  Page& number(long long n) {
    html_ += std::to_string(n);
    return *this;
  }
  // A pupil's name, with the number that stands for it while names are hidden.
  Page& pupil(const ClassSummary& summary, std::size_t p) {
    // Both spans are always written, and the style shows one of them depending on the checkbox.
    // The number is the pupil's place in the summary plus one, so pupil 0 is 学生 1 in the grid and
    // in the pupil's own section.
    html_ += "<span class=\"name\">";
    text(summary.pupils[p].empty() ? no_name : summary.pupils[p]);
    html_ += "</span><span class=\"anon\">学生 " + std::to_string(p + 1) + "</span>";
    return *this;
  }
  // Moves the text out, so it is the last call on a page.
  std::string take() { return std::move(html_); }

 private:
  std::string html_;
};

// A unit without a menu carries the same name for unit and activity; it is written once, not 反函数
// 反函数.
std::string activity_label(const ActivityTally& a) {
  return a.unit == a.activity ? std::string(a.unit) : std::string(a.unit) + " " + std::string(a.activity);
}

std::string svg_number(double value) { return fixed_text(value, 1); }

// A horizontal bar chart: a label, a bar of value out of most, and a text
// after the bar, one row each.
struct Bar {
  // Both texts are escaped when drawn, so they are given here as plain text.
  std::string label, after;
  double value;
};
// The caption and the colour go into the markup unescaped, the caption also into an attribute, so
// both must be fixed texts free of quotes and angle brackets.
void bar_chart(Page& page, const std::vector<Bar>& bars, double most, std::string_view caption,
               std::string_view colour) {
  // In viewBox units: labels end before 300, bars run from 300 to at most 570, and the remaining
  // 110 hold the text after a full bar.
  constexpr int width = 680, label_width = 300, bar_room = 270, row_height = 22, top = 4;
  // Three bars give 4 * 2 + 22 * 3 = 74.
  const int height = top * 2 + row_height * static_cast<int>(bars.size());
  page << "<figure><figcaption>" << caption << "</figcaption>\n"
       << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << std::to_string(width) << " "
       << std::to_string(height) << "\" role=\"img\" aria-label=\"" << caption << "\">\n";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int y = top + row_height * static_cast<int>(i);
    // A most of zero would divide by zero, so it gives empty bars; the clamp keeps a bar within
    // its room. A value of 45 out of 100 is 270 * 0.45 = 121.5 long.
    const double length = most > 0 ? bar_room * std::clamp(bars[i].value / most, 0.0, 1.0) : 0;
    // Anchored at its end, a label grows leftwards from x = 294 and so stays clear of the bar
    // whatever its length.
    page << "<text x=\"" << std::to_string(label_width - 6) << "\" y=\"" << std::to_string(y + 15)
         << "\" text-anchor=\"end\">";
    page.text(bars[i].label) << "</text>";
    page << "<rect class=\"bar\" x=\"" << std::to_string(label_width) << "\" y=\"" << std::to_string(y + 3)
         << "\" width=\"" << svg_number(length) << "\" height=\"" << std::to_string(row_height - 6) << "\" fill=\""
         << colour << "\"/>";
    // The text follows the bar's own end: after a bar 121.5 long it starts at 300 + 121.5 + 6 =
    // 427.5.
    page << "<text x=\"" << svg_number(label_width + length + 6) << "\" y=\"" << std::to_string(y + 15) << "\">";
    page.text(bars[i].after) << "</text>\n";
  }
  page << "</svg></figure>\n";
}

// One row per activity, with the shares taken of that activity's problems. It pairs each short
// name with its full label, which is where a reader looks up the grid's column heads.
void activities_table(Page& page, const ClassSummary& summary) {
  page << "<h2>各练习</h2>\n<table>\n<tr><th>简称</th><th>练习</th><th>学生</th><th>题数</th><th>首次对</th>"
          "<th>最终对</th><th>看答案</th><th>常见错误（次数，学生数）</th></tr>\n";
  for (std::size_t i = 0; i < summary.activities.size(); ++i) {
    const ActivityTally& a = summary.activities[i];
    page << "<tr><td>";
    page.text(activity_short_name(a)) << "</td><td>";
    page.text(activity_label(a)) << "</td><td class=\"n\">";
    page.number(a.pupils) << "</td><td class=\"n\">";
    page.number(a.counts.problems) << "</td><td class=\"n\">"
                                   << percent_text(a.counts.right_first_try, a.counts.problems)
                                   << "</td><td class=\"n\">" << percent_text(a.counts.right_in_end, a.counts.problems)
                                   << "</td><td class=\"n\">" << percent_text(a.counts.answer_shown, a.counts.problems)
                                   << "</td><td>";
    // Takes the first entries in the tally's own order; nothing is sorted here.
    for (std::size_t m = 0; m < a.mistakes.size() && m < mistakes_per_activity; ++m) {
      if (m > 0) page << "<br>";
      page.text(mistake_name(a.mistakes[m]));
      page << "<span class=\"count\">（" << std::to_string(a.mistakes[m].times) << " 次，"
           << std::to_string(a.mistakes[m].pupils) << " 人）</span>";
    }
    page << "</td></tr>\n";
  }
  page << "</table>\n";
}

// The bar shows the share right at the first try and the text adds the share right in the end. The
// scale is fixed at 100, not at the best activity, so a bar's length reads directly as a
// percentage.
void first_try_chart(Page& page, const ClassSummary& summary) {
  std::vector<Bar> bars;
  for (const ActivityTally& a : summary.activities) {
    bars.push_back({activity_label(a),
                    percent_text(a.counts.right_first_try, a.counts.problems) + "（最终 " +
                        percent_text(a.counts.right_in_end, a.counts.problems) + "）",
                    percent(a.counts.right_first_try, a.counts.problems)});
  }
  bar_chart(page, bars, 100, "首次就对的比例（各练习）", "#3a7bd5");
}

void mistakes_chart(Page& page, const ClassSummary& summary) {
  // Points into the summary, which stays unchanged while the chart is drawn; the index is kept to
  // name the activity beside the mistake.
  struct Charted {
    const MistakeTally* mistake;
    std::size_t activity;
  };
  // One entry per mistake and activity: the same mistake in two activities makes two bars, told
  // apart by the short name in brackets.
  std::vector<Charted> all;
  for (std::size_t i = 0; i < summary.activities.size(); ++i)
    for (const MistakeTally& m : summary.activities[i].mistakes) all.push_back({&m, i});
  // Must return here: the scale below is taken from all.front(), which an empty list does not
  // have.
  if (all.empty()) {
    page << "<p>没有记录到常见错误。</p>\n";
    return;
  }
  std::stable_sort(all.begin(), all.end(), [](const Charted& a, const Charted& b) {
    // More times first, then more pupils: 5 times by 3 pupils comes before 5 by 2, and both before
    // 4 by 4. Full ties keep the activities' order, thanks to the stable sort.
    return std::pair(a.mistake->times, a.mistake->pupils) > std::pair(b.mistake->times, b.mistake->pupils);
  });
  // Cut only after sorting, so that the commonest ones are kept.
  if (all.size() > mistakes_charted) all.resize(mistakes_charted);
  std::vector<Bar> bars;
  for (const Charted& c : all)
    bars.push_back(
        {std::string(mistake_name(*c.mistake)) + "（" + activity_short_name(summary.activities[c.activity]) + "）",
         std::to_string(c.mistake->times) + " 次，" + std::to_string(c.mistake->pupils) + " 人",
         static_cast<double>(c.mistake->times)});
  // The first entry has the highest count and fills the bar's room; with 8 at the top, a mistake
  // made 4 times gets a bar of 135.
  bar_chart(page, bars, all.front().mistake->times, "最常见的错误（全班）", "#d5653a");
}

void grid_table(Page& page, const ClassSummary& summary) {
  page << "<h2>学生与练习</h2>\n<p class=\"legend\">";
  // The legend is drawn from the same table as the cells, so a changed mark or colour shows in
  // both.
  for (const StateLook& look : state_looks)
    page << "<span class=\"" << look.css << "\">" << look.mark << " " << mastery_text(look.state) << "</span>";
  page << "　列名是上表的简称。</p>\n<table class=\"grid\">\n<tr><th class=\"who\">学生</th>";
  for (std::size_t i = 0; i < summary.activities.size(); ++i) {
    // The full label sits in a quoted attribute, which works because text() escapes quotes as
    // well.
    page << "<th title=\"";
    page.text(activity_label(summary.activities[i])) << "\">";
    page.text(activity_short_name(summary.activities[i])) << "</th>";
  }
  page << "</tr>\n";
  for (std::size_t p = 0; p < summary.pupils.size(); ++p) {
    page << "<tr><td class=\"who\">";
    page.pupil(summary, p) << "</td>";
    // Runs over the activities in the same order as the heading row, which is what lines the
    // columns up. Untried activities get a cell too, with the dash.
    for (std::size_t a = 0; a < summary.activities.size(); ++a) {
      const StateLook& look = look_of(summary.at(p, a).mastery.state);
      page << "<td class=\"" << look.css << "\">" << look.mark << "</td>";
    }
    page << "</tr>\n";
  }
  page << "</table>\n";
}

// One section per pupil, in the grid's order, with plain counts where the activities table has
// percentages.
void pupil_parts(Page& page, const ClassSummary& summary) {
  page << "<h2>每个学生</h2>\n";
  for (std::size_t p = 0; p < summary.pupils.size(); ++p) {
    page << "<section class=\"pupil\"><h3>";
    page.pupil(summary, p) << "</h3>\n<table>\n<tr><th>练习</th><th>题数</th><th>首次对</th><th>最终对</th>"
                              "<th>看答案</th><th>用时</th><th>状态</th><th>最近练习</th></tr>\n";
    for (std::size_t a = 0; a < summary.activities.size(); ++a) {
      const PupilActivity& cell = summary.at(p, a);
      // Leaves out activities without a problem, so the state and the last day below are shown
      // only for ones the pupil worked on.
      if (cell.counts.problems == 0) continue;
      const ProblemCounts& c = cell.counts;
      page << "<tr><td>";
      page.text(activity_label(summary.activities[a])) << "</td><td class=\"n\">";
      page.number(c.problems) << "</td><td class=\"n\">";
      page.number(c.right_first_try) << "</td><td class=\"n\">";
      page.number(c.right_in_end) << "</td><td class=\"n\">";
      // The state's colour comes from look_of as in the grid, but with the full wording, since
      // there is room for it here.
      page.number(c.answer_shown) << "</td><td class=\"n\">" << minutes_seconds(c.seconds) << "</td><td class=\""
                                  << look_of(cell.mastery.state).css << "\">" << mastery_text(cell.mastery.state)
                                  << "</td><td class=\"n\">" << day_text(cell.mastery.last_practised) << "</td></tr>\n";
    }
    page << "</table></section>\n";
  }
}

}  // namespace

// Replaces the five characters that matter in HTML text and quoted attributes: a<b becomes a&lt;b.
// Apply it once only, as a second pass would turn that into a&amp;lt;b.
std::string html_escaped(std::string_view text) {
  std::string out;
  // A lower bound: the result is at least as long as the text and grows with each replacement.
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      // Bytes of multi-byte UTF-8 characters are all 0x80 or above and match no case, so Chinese
      // text passes through whole.
      default:
        out += c;
    }
  }
  return out;
}

std::string class_html(const ClassSummary& summary, const ReportHeading& heading) {
  Page page;
  page << page_head << "<h1>班级练习报告</h1>\n<p class=\"read\">";
  page.text(heading.made) << " 生成。读了 ";
  page.number(heading.read.files) << " 个记录文件（" << std::to_string(summary.pupils.size()) << " 名学生），重复 ";
  page.number(heading.read.duplicates) << " 个，跳过 ";
  page.number(heading.read.rows_skipped) << " 行、";
  page.number(heading.read.files_skipped) << " 个文件。</p>\n";
  // The activities table has to stay ahead of the grid, whose legend tells the reader that the
  // column names are the short names in the table above.
  activities_table(page, summary);
  first_try_chart(page, summary);
  mistakes_chart(page, summary);
  grid_table(page, summary);
  pupil_parts(page, summary);
  page << page_end;
  return page.take();
}
