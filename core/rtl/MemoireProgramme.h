#pragma once
// How the program's heap behaves: the tables are built, emptied and rebuilt
// many times while a base is open (opening, imports, conversions, placement
// copies). By default glibc gives freed memory back to the system as soon as
// the top of the heap holds 128 KB, and serves blocks from 128 KB on by a
// fresh mapping, so every rebuild pays again one page fault per 4 KB touched.
// Called once, first thing in main, it keeps up to 256 MB of freed memory
// for reuse and takes blocks up to 32 MB from the heap.
namespace kvo {

void ReglerMemoireProgramme();

}  // namespace kvo
