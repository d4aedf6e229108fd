#pragma once

namespace kiv {

class Dataset;

// Whether examination system `system` (0 to 7) of the summary's current row
// is filled in enough to post: its free text holds more than blanks, or one
// of its boxes on the page (the normal item included) is ticked. Older
// columns without a box do not count.
bool isExamSystemComplete(const Dataset& summary, int system);

} // namespace kiv
