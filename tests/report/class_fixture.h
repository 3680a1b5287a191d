// A class's records as a teacher collects them, for the report's and the
// class view's tests: three pupils, two activities, one folder per
// computer, and in them an old eleven-column file, a GB18030 re-save, an
// exact copy, a copy taken mid-session, a last row cut short and a file
// that is no record. The figures each pupil and activity come to are
// counted by hand in class_fixture_rows below.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "../record/record_files.h"

inline const std::string linear_unit = "一次函数", linear_one = "１．已知斜率ｋ、截距ｂ，求直线";
inline const std::string quadratic_unit = "二次函数", quadratic_basic_item = "１．基础题";
inline const std::string swapped_message = "k和b的位置颠倒了：k是x的系数，b是常数项";

// Rows of one problem: its tries, as (结果, 错误类型, 错误说明, 提示, 用时);
// a reveal row of its own where shown.
struct Try {
  std::string result, mistake = "", message = "", hints = "0", seconds = "5";
};

class SessionRows {
 public:
  SessionRows(std::string pupil, std::string day, int hour)
      : pupil_(std::move(pupil)), day_(std::move(day)), hour_(hour) {}
  SessionRows& problem(const std::string& unit, const std::string& activity, const std::vector<Try>& tries) {
    const std::string number = std::to_string(++number_);
    for (const Try& t : tries) {
      char time[32];
      std::snprintf(time, sizeof time, " %02d:%02d:%02d", hour_, minute_ / 60, minute_ % 60);
      ++minute_;
      const bool reveal = t.result == "看答案";
      rows_.push_back({.time = day_ + time,
                       .pupil = pupil_,
                       .unit = unit,
                       .activity = activity,
                       .number = number,
                       .problem = "k=" + number + " b=-1",
                       .typed = reveal             ? ""
                                : t.result == "对" ? "-x+1"
                                                   : "x-1",
                       .result = t.result,
                       .mistake = t.mistake,
                       .hints = t.hints,
                       .seconds = t.seconds,
                       .visit = "1",
                       .shown = reveal ? "是" : "",
                       .message = t.message});
    }
    return *this;
  }
  const std::vector<TestRow>& rows() const { return rows_; }

 private:
  std::string pupil_, day_;
  int hour_, number_ = 0, minute_ = 0;
  std::vector<TestRow> rows_;
};

// The fixture's files under the folder (made where missing).
inline void write_class_fixture(const std::filesystem::path& root) {
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << bytes;
  };
  const Try right{.result = "对", .seconds = "4"};
  // 王小明, in an old file of the day before: five problems in the first
  // activity, four right at the first try, the last three in a row (已掌握).
  SessionRows wang_old("王小明", "2026-12-21", 8);
  wang_old.problem(linear_unit, linear_one, {{.result = "对", .seconds = "12"}})
      .problem(linear_unit, linear_one,
               {{.result = "错", .mistake = "k-b-swapped", .seconds = "10"}, {.result = "对", .seconds = "8"}})
      .problem(linear_unit, linear_one, {{.result = "对", .seconds = "5"}})
      .problem(linear_unit, linear_one, {{.result = "对", .seconds = "6"}})
      .problem(linear_unit, linear_one, {right});
  write("pc01/2026-12-21_08-00-00.csv", old_file(wang_old.rows()));
  // 王小明 the next day: a problem given up (its answer shown), one right
  // after a hint, and a last row cut short.
  SessionRows wang("王小明", "2026-12-22", 8);
  wang.problem(
          quadratic_unit, quadratic_basic_item,
          {{.result = "错", .mistake = "vertex-sign", .message = "顶点的符号弄反了：顶点是(-m,k)", .seconds = "20"},
           {.result = "错", .mistake = "vertex-sign", .message = "顶点的符号弄反了：顶点是(-m,k)", .seconds = "15"},
           {.result = "看答案", .seconds = "0"}})
      .problem(quadratic_unit, quadratic_basic_item, {{.result = "对", .hints = "1", .seconds = "30"}})
      .problem(quadratic_unit, quadratic_basic_item, {right});
  const std::string wang_file = new_file(wang.rows());
  write("pc01/2026-12-22_08-00-00.csv", wang_file.substr(0, wang_file.size() - 20));
  // 李华: three problems, one given up, one right at the first try, one
  // right at the second; saved again by a spreadsheet, and copied whole.
  SessionRows li("李华", "2026-12-22", 9);
  li.problem(linear_unit, linear_one,
             {{.result = "错", .mistake = "k-b-swapped", .message = swapped_message, .seconds = "9"},
              {.result = "错", .mistake = "k-b-swapped", .message = swapped_message, .seconds = "7"},
              {.result = "看答案", .seconds = "0"}})
      .problem(linear_unit, linear_one, {{.result = "对", .seconds = "6"}})
      .problem(linear_unit, linear_one,
               {{.result = "错", .mistake = "sign-lost", .message = "丢了负号", .seconds = "5"},
                {.result = "对", .seconds = "4"}});
  const std::string li_file = new_file(li.rows());
  write("pc02/2026-12-22_09-00-00.csv", li_file);
  write("pc02/saved-again.csv", gb18030_of(li_file.substr(utf8_bom.size())));
  write("pc03/2026-12-22_09-00-00.csv", li_file);
  // 张伟: ten problems of the first activity none right at the first try
  // (需要帮助), one of the second right; and a copy taken mid-session.
  SessionRows zhang("张伟", "2026-12-22", 10);
  for (int i = 0; i < 10; ++i)
    zhang.problem(linear_unit, linear_one,
                  {{.result = "错", .mistake = "k-b-swapped", .message = swapped_message, .seconds = "3"},
                   {.result = "对", .seconds = "3"}});
  zhang.problem(quadratic_unit, quadratic_basic_item, {{.result = "对", .seconds = "10"}});
  const std::vector<TestRow>& all = zhang.rows();
  write("pc03/2026-12-22_10-00-00.csv", new_file(all));
  write("usb/pc03-early/2026-12-22_10-00-00.csv", new_file({all.begin(), all.begin() + 7}));
  write("pc03/notes.csv", "购物清单,数量\r\n苹果,3\r\n");
  write("pc03/readme.txt", "not a csv\n");
}

// The fixture's today: 2026-12-22 12:00 on this computer's clock (seconds,
// as time_seconds gives them).
inline long fixture_now() {
  std::tm noon{};
  noon.tm_hour = 12;
  noon.tm_mday = 22;
  noon.tm_mon = 11;
  noon.tm_year = 126;
  noon.tm_isdst = -1;
  return static_cast<long>(std::mktime(&noon));
}

// FILE.csv as counted by hand: pupils in a class list's order (李 Li < 王
// Wang < 张 Zhang; by Unicode 张 would come first), activities in the
// menus' order.
inline const std::vector<std::string> class_fixture_rows = {
    "学生,单元,练习,题数,首次对,最终对,看答案,用时,状态",
    "李华,一次函数,１．已知斜率ｋ、截距ｂ，求直线,3,1,2,1,31,练习中",
    "李华,二次函数,１．基础题,0,0,0,0,0,未练习",
    "王小明,一次函数,１．已知斜率ｋ、截距ｂ，求直线,5,4,5,0,45,已掌握",
    "王小明,二次函数,１．基础题,2,0,1,1,65,练习中",
    "张伟,一次函数,１．已知斜率ｋ、截距ｂ，求直线,10,0,10,0,60,需要帮助",
    "张伟,二次函数,１．基础题,1,1,1,0,10,练习中",
};
