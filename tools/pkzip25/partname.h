#pragma once
// The one name of the archiver's that the program needs too, apart from the unpacking: the
// program removes half-written files by it and must not link the zip reader for that.

namespace pkzip25 {

// A file is written under a name beginning with this, in the same folder, and takes its own name
// only once complete: a half-written car.viv never has its final name.
inline constexpr char kPartPrefix[] = "PKZIP25-PART-";

}  // namespace pkzip25
