// --grade, --min-grade and --max-grade on puzzles and collect: the figure and grade at the end of
// each one-answer line, the lines otherwise as without them, only the grades asked for kept;
// and graded lists read back, their figures worked out again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lists/list_lines.h"
#include "solver/effort.h"
#include "tests/cli/cli_run.h"
#include "tests/support/case_names.h"

// Named, not anonymous: the test sources are compiled together and share helper names.
namespace grade_option {

std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A four-step chain field of seed 1, whose designed 3-pair puzzles span more than one grade.
std::string chainField() {
  const CliRun chains =
      runCommandLine({"chains", "--count", "4", "--colors", "RGBY", "--seed", "1"});
  return wordsOf(linesOf(chains.out).at(2)).at(0);
}

struct GradedLine {
  std::string line;  // without " effort E grade G"
  Effort effort;
  int grade;
};

// Splits each line into the line without its last four words and the figure and grade they
// give, checking the words.
std::vector<GradedLine> gradedLines(const std::string& text) {
  std::vector<GradedLine> graded;
  for (const std::string& line : linesOf(text)) {
    const std::vector<std::string> words = wordsOf(line);
    EXPECT_GE(words.size(), 8u) << line;
    if (words.size() < 8) continue;
    EXPECT_EQ(words[words.size() - 4], "effort") << line;
    EXPECT_EQ(words[words.size() - 2], "grade") << line;
    const std::optional<Effort> effort = effortFromText(words[words.size() - 3]);
    EXPECT_TRUE(effort.has_value()) << line;
    std::size_t cut = line.size();
    for (int i = 0; i < 4; ++i) cut = line.rfind(' ', cut - 1);
    graded.push_back(
        {line.substr(0, cut), effort.value_or(Effort{}), std::stoi(words[words.size() - 1])});
  }
  return graded;
}

// The graded run against the same run without the options: the same lines, each with the figure
// of its puzzle and that figure's grade; returns the graded lines.
std::vector<GradedLine> expectGradedAsPlain(std::vector<std::string> args) {
  const CliRun plain = runCommandLine(args);
  args.push_back("--grade");
  const CliRun graded = runCommandLine(args);
  EXPECT_EQ(graded.status, plain.status) << graded.err;
  const std::vector<GradedLine> lines = gradedLines(graded.out);
  std::string stripped;
  for (const GradedLine& g : lines) {
    stripped += g.line + "\n";
    EXPECT_EQ(g.grade, effortGrade(g.effort)) << g.line;
  }
  EXPECT_EQ(stripped, plain.out);
  return lines;
}

TEST(GradeOption, DesignedPuzzlesEndWithTheirFigureAndGrade) {
  const std::vector<GradedLine> lines = expectGradedAsPlain(
      {"puzzles", "--field", chainField(), "--turns", "3", "--seed", "1", "--design"});
  ASSERT_GE(lines.size(), 2u);
  // The figure is the puzzle's: the list reader works it out again.
  const CliRun graded = runCommandLine(
      {"puzzles", "--field", chainField(), "--turns", "3", "--seed", "1", "--design", "--grade"});
  const KeptListResult read = readKeptList(graded.out);
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.list.efforts.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(read.list.efforts[i], lines[i].effort);
}

TEST(GradeOption, UniquePuzzlesAndCollectedOnesUnderBothRules) {
  expectGradedAsPlain(
      {"puzzles", "--field", chainField(), "--turns", "2", "--seed", "3", "--unique", "--answers"});
  expectGradedAsPlain({"puzzles", "--field", chainField(), "--turns", "2", "--seed", "3",
                       "--unique", "--real-rules"});
  const std::vector<GradedLine> collected =
      expectGradedAsPlain({"collect", "--count", "3", "--colors", "RGB", "--turns", "1", "--seed",
                           "4", "--unique", "--threads", "2"});
  EXPECT_FALSE(collected.empty());
}

// --min-grade and --max-grade keep exactly the lines of those grades, in their order.
struct GradeRange {
  const char* name;
  std::vector<std::string> options;
  int least;
  int most;
};

class GradeFilter : public testing::TestWithParam<GradeRange> {};

TEST_P(GradeFilter, KeepsTheLinesOfTheGradesAsked) {
  const GradeRange& range = GetParam();
  std::vector<std::string> args{"puzzles", "--field", chainField(), "--turns", "3",
                                "--seed",  "1",       "--design",   "--grade"};
  const CliRun all = runCommandLine(args);
  args.insert(args.end(), range.options.begin(), range.options.end());
  const CliRun kept = runCommandLine(args);
  ASSERT_EQ(kept.status, 0) << kept.err;
  std::string expected;
  for (const std::string& line : linesOf(all.out)) {
    const int grade = gradedLines(line + "\n").at(0).grade;
    if (grade >= range.least && grade <= range.most) expected += line + "\n";
  }
  EXPECT_EQ(kept.out, expected);
  if (expected.empty()) {
    EXPECT_NE(kept.err.find("no puzzle of grade"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GradeFilter,
    testing::Values(GradeRange{"AtLeastTwo", {"--min-grade", "2"}, 2, 4},
                    GradeRange{"AtMostTwo", {"--max-grade", "2"}, 1, 2},
                    GradeRange{"ExactlyThree", {"--min-grade", "3", "--max-grade", "3"}, 3, 3},
                    GradeRange{"OnlyFour", {"--min-grade", "4"}, 4, 4}),
    CaseName());

TEST(GradeOption, FilterWithoutGradeKeepsLinesAsTheyWere) {
  const std::vector<std::string> base{"puzzles", "--field", chainField(), "--turns",
                                      "3",       "--seed",  "1",          "--design"};
  std::vector<std::string> plainArgs = base;
  plainArgs.insert(plainArgs.end(), {"--min-grade", "1"});
  EXPECT_EQ(runCommandLine(plainArgs).out, runCommandLine(base).out);
}

class GradeRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(GradeRefused, InOneLine) {
  const RefusalCase& c = GetParam();
  std::vector<std::string> args = c.args;
  if (args.front() == "puzzles") args.insert(args.begin() + 1, {"--field", chainField()});
  const CliRun run = runCommandLine(args);
  EXPECT_TRUE(refusedInOneLine(run)) << run.status << " " << run.err;
  EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
}

const std::vector<RefusalCase> gradeRefusals = {
    {"GradeOnAllPuzzles", {"puzzles", "--turns", "2", "--grade"}, "--unique"},
    {"FilterOnCountedPuzzles",
     {"puzzles", "--turns", "2", "--answers", "--min-grade", "2"},
     "--design"},
    {"GradeOnAllCollected",
     {"collect", "--count", "3", "--colors", "RGB", "--turns", "1", "--grade"},
     "--unique"},
    {"GradeZero", {"puzzles", "--turns", "2", "--unique", "--min-grade", "0"}, "--min-grade"},
    {"GradeFive", {"puzzles", "--turns", "2", "--unique", "--max-grade", "5"}, "--max-grade"},
    {"GradeNoNumber", {"puzzles", "--turns", "2", "--unique", "--max-grade", "x"}, "--max-grade"},
    {"MinAboveMax",
     {"puzzles", "--turns", "2", "--design", "--min-grade", "3", "--max-grade", "2"},
     "above"},
};

INSTANTIATE_TEST_SUITE_P(Options, GradeRefused, testing::ValuesIn(gradeRefusals), CaseName());

// A graded list read back: a figure or grade that is not the puzzle's is refused, naming the
// line. Each case makes the second line out of the first two lines of a graded run.
struct ListFault {
  const char* name;
  std::string (*secondLine)(const GradedLine& first, const GradedLine& second);
  const char* mentions;
};

void PrintTo(const ListFault& fault, std::ostream* out) {
  *out << fault.name;
}

std::string withColumns(const GradedLine& line, const std::string& effort, int grade) {
  return line.line + " effort " + effort + " grade " + std::to_string(grade);
}

class GradedListFault : public testing::TestWithParam<ListFault> {};

TEST_P(GradedListFault, IsRefusedNamingTheLine) {
  const ListFault& fault = GetParam();
  const CliRun run = runCommandLine(
      {"puzzles", "--field", chainField(), "--turns", "3", "--seed", "1", "--design", "--grade"});
  const std::vector<GradedLine> lines = gradedLines(run.out);
  ASSERT_GE(lines.size(), 2u);
  ASSERT_NE(lines[0].effort, lines[1].effort) << "the two figures differ";
  const std::string first = linesOf(run.out).at(0);
  ASSERT_EQ(readKeptList(first + "\n" +
                         withColumns(lines[1], effortText(lines[1].effort), lines[1].grade) + "\n")
                .error,
            "");
  const KeptListResult read =
      readKeptList(first + "\n" + fault.secondLine(lines[0], lines[1]) + "\n");
  EXPECT_TRUE(read.error.starts_with("line 2: ")) << read.error;
  EXPECT_NE(read.error.find(fault.mentions), std::string::npos) << read.error;
  EXPECT_TRUE(read.list.puzzles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GradedListFault,
    testing::Values(ListFault{"FigureOfAnotherPuzzle",
                              [](const GradedLine& first, const GradedLine& second) {
                                return withColumns(second, effortText(first.effort), first.grade);
                              },
                              "not the puzzle's"},
                    ListFault{"GradeOfAnotherFigure",
                              [](const GradedLine&, const GradedLine& second) {
                                return withColumns(second, effortText(second.effort),
                                                   second.grade % 4 + 1);
                              },
                              "grade is not"},
                    ListFault{"FigureNoNumber",
                              [](const GradedLine&, const GradedLine& second) {
                                return withColumns(second, "12.25", second.grade);
                              },
                              "effort figure is not"},
                    ListFault{
                        "NoGradeColumns",
                        [](const GradedLine&, const GradedLine& second) { return second.line; },
                        "columns"}),
    CaseName());

}  // namespace grade_option
