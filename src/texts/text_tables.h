// One class per language. Making one puts its language's table in front of the English base table;
// English itself has an empty table of its own. Each table lives in its own file (text_de.cpp ...).
#pragma once

#include "texts/text.h"

namespace bw {

// clang-format off
class Text_en : public Text { public: Text_en(); };
class Text_uk : public Text { public: Text_uk(); };
class Text_ru : public Text { public: Text_ru(); };
class Text_fr : public Text { public: Text_fr(); };
class Text_de : public Text { public: Text_de(); };
class Text_es : public Text { public: Text_es(); };
class Text_it : public Text { public: Text_it(); };
class Text_nl : public Text { public: Text_nl(); };
class Text_pt : public Text { public: Text_pt(); };
class Text_pl : public Text { public: Text_pl(); };
class Text_th : public Text { public: Text_th(); };
class Text_id : public Text { public: Text_id(); };
class Text_cn : public Text { public: Text_cn(); };
// clang-format on

}  // namespace bw
