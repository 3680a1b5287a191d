// Paths split as each system writes them.
#include "files.h"

#include <gtest/gtest.h>

namespace {

TEST(FilesTest, TheFolderOfAFilesPath) {
  struct Case {
    const char* path;
    char separator;
    const char* folder;
  };
  const Case cases[] = {
      {"/home/pupil/.local/share/curvepark/records/2027-01-02.csv", '/', "/home/pupil/.local/share/curvepark/records"},
      {"records/a.csv", '/', "records"},
      {"/a.csv", '/', "/"},
      {"a.csv", '/', ""},
      {"课堂\\记录/a.csv", '/', "课堂\\记录"},  // a backslash is part of a name here
      {"C:\\Users\\pupil\\AppData\\Roaming\\curvepark\\records\\a.csv", '\\',
       "C:\\Users\\pupil\\AppData\\Roaming\\curvepark\\records"},
      {"\\\\server\\class\\records\\a.csv", '\\', "\\\\server\\class\\records"},
      {"D:/shared/records\\a.csv", '\\', "D:/shared/records"},
      {"D:\\shared\\records/a.csv", '\\', "D:\\shared\\records"},
      {"C:\\a.csv", '\\', "C:\\"},
      {"a.csv", '\\', ""},
  };
  for (const Case& c : cases) EXPECT_EQ(folder_of(c.path, c.separator), c.folder) << c.path;
}

TEST(FilesTest, WhatSeparatesFolders) {
  EXPECT_TRUE(separates_folders('/', '/'));
  EXPECT_FALSE(separates_folders('\\', '/'));  // part of a name on POSIX
  EXPECT_TRUE(separates_folders('\\', '\\'));
  EXPECT_TRUE(separates_folders('/', '\\'));  // Windows takes both
  EXPECT_FALSE(separates_folders(':', '\\'));
}

}  // namespace
