// learn_captures FILE: learns each key press of a file of receiver captures, plays its record back for as long as the
// press was heard, and prints what became of it, so that scripts/compare-learners.sh can set two learners side by side.
//
// A line of the file is `id|category|carrierHz|durations`: the durations in microseconds, comma-separated, mark first;
// empty lines and those that begin with '#' are skipped. A line that cannot be read stops the run with its number.
//
// A line is printed for each press, tab-separated: its id and category, the marks and spaces heard and the frames that
// they part into, then what the learner did, "played right", "played wrong" or "refused" with its refusal, then the
// learner's numbers, then what is wrong or why a record cannot hold it. A press plays right where each length plays
// within what a receiver takes for the same, a quarter or 100 us, a gap between frames within a quarter; what the key
// sends once within 5 % or 50 us where twelve time values can do that; and after it nothing within 20 ms, or a held
// key's next frame after a gap that it was heard with.

#include "support/playback_judge.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

using namespace playback;

namespace {

struct Capture {
    std::string id;
    std::string category;
    int carrierHz = 0;
    std::vector<int> durations;
};

bool ReadNumber(std::string_view text, int& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number > 0;
}

// The fields of a line, or why it cannot be read.
std::optional<Capture> ReadCapture(std::string_view line, std::string& why)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    if (fields.size() != 4) {
        why = "a line has four fields parted by '|': id, category, carrier in hertz, durations";
        return std::nullopt;
    }
    Capture capture{std::string(fields[0]), std::string(fields[1])};
    if (!ReadNumber(fields[2], capture.carrierHz)) {
        why = "the carrier is no number of hertz: " + std::string(fields[2]);
        return std::nullopt;
    }
    for (std::size_t start = 0; start <= fields[3].size();) {
        const std::size_t comma = std::min(fields[3].find(',', start), fields[3].size());
        const std::string_view text = fields[3].substr(start, comma - start);
        if (!ReadNumber(text, capture.durations.emplace_back())) {
            why = "a duration is no number of microseconds above 0: \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        start = comma + 1;
    }
    return capture;
}

// The frames of a press as it was heard, parted at its spaces of 5 ms or more.
std::vector<Frame> FramesHeard(const std::vector<int>& heard)
{
    std::vector<Frame> frames(1);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (i % 2 == 1 && heard[i] >= kGap) {
            frames.emplace_back();
            continue;
        }
        frames.back().durations.push_back(heard[i]);
    }
    return frames;
}

std::string Words(const LearnedRecord& learned)
{
    switch (learned.refusal) {
    case Refusal::None:
        return Format("keeps %zu marks and spaces, room for %zu", learned.needed, learned.room).str();
    case Refusal::TooLong:
        return Format("too long, a shorter press may fit: heard %zu, room for %zu", learned.needed, learned.room).str();
    case Refusal::FirstFrameTooLong:
        return Format("too long, cannot be learned: its briefest press sends %zu, room for %zu", learned.needed,
                      learned.room)
            .str();
    case Refusal::TooManyLengths:
        return "of lengths that it would play as one, or beyond what a receiver takes for the same";
    case Refusal::Silent:
        return "silent";
    }
    return "another refusal";
}

// What became of a press, and what is wrong with it or why no record holds it.
std::string Judge(const Capture& capture)
{
    // The press ends with its last mark: a space after it is left out, as a record plays a gap of its own there.
    std::vector<int> heard = capture.durations;
    if (heard.size() % 2 == 0)
        heard.pop_back();
    const LearnedRecord learned = LearnPulseTrain({capture.carrierHz, heard});
    const std::vector<Frame> frames = FramesHeard(heard);
    const Press press(heard);
    std::string line =
        Format("%s\t%s\t%zu\t%zu\t", capture.id.c_str(), capture.category.c_str(), heard.size(), press.Frames()).str();
    if (learned) {
        const Outcome outcome = Learn(frames, heard, press.Frames() > 1, press, capture.carrierHz);
        line += outcome.fault.empty() ? "played right" : "played wrong";
        line += "\t" + Words(learned) + "\t" + outcome.fault;
        if (outcome.fault.empty() && !outcome.close)
            line += "what it sends once beyond 5 % or 50 us, where twelve time values cannot play it closer";
        return line;
    }
    line += Format("refused %s\t", NameOf(learned.refusal)).str() + Words(learned) + "\t";
    if (learned.refusal == Refusal::Silent)
        return line;
    const RecordRoom room(heard, press.Sizes(), ToFrameEnd(frames, press.Once()));
    if (room.verdict == RecordRoom::Holds)
        return line + "wrongly: " + room.why;
    line += room.why;
    if (const Refusal words = RefusalFor(room, press, heard, {}); words != learned.refusal)
        line += Format("; the press shows %s", NameOf(words)).str();
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: learn_captures FILE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "learn_captures: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::string why;
        const std::optional<Capture> capture = ReadCapture(line, why);
        if (!capture) {
            std::cerr << argv[1] << ":" << number << ": " << why << "\n";
            return 1;
        }
        std::cout << Judge(*capture) << "\n";
    }
    return 0;
}
