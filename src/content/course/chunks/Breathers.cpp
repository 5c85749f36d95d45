#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"

namespace {

/// Even the short one is long enough that the chunk after it is laid out of sight.
constexpr float ShortLength = 20;
constexpr float BlankLength = 24;

/// A breather with a few coins.
void BuildShort(Course& course) {
    course.Track(0, ShortLength);
    course.RevivePoint(2);
    course.Coins(7, 13, 5);
    course.End(ShortLength);
}

void BuildBlank(Course& course) {
    course.Track(0, BlankLength);
    course.End(BlankLength);
}

} // namespace

void RegisterBreathers() {
    Course::Register(ChunkRsc::Short, BuildShort);
    Course::Register(ChunkRsc::Blank, BuildBlank);
}
