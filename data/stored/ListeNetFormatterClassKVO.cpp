#include "data/stored/ListeNetFormatterClassKVO.h"

#include "data/stored/WinFormatterKVO.h"

namespace kvo {

void TListeNetFormatterClassKVO::RemplirListeFormatters() {
  FNetFormatterEcriture = &TWinFormatterKVO16::StaticClass();
  FNetFormattersClassLecture = {&TWinFormatterKVO10::StaticClass(), &TWinFormatterKVOAvant10::StaticClass(),
                                &TWinFormatterKVO14::StaticClass(), &TWinFormatterKVO15::StaticClass(),
                                &TWinFormatterKVO16::StaticClass()};
}

}  // namespace kvo
