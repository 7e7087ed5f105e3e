// Blank-padded text fields of fixed length, as the records and the files hold them. A text shorter
// than its field is padded with blanks; a longer one is cut.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tobrin {

template <int N>
class Text {
 public:
  static constexpr int kLength = N;

  constexpr Text() { chars_.fill(' '); }
  constexpr Text(std::string_view s) { assign(s); }  // NOLINT: a literal reads as its padded text

  constexpr void assign(std::string_view s) {
    chars_.fill(' ');
    std::copy_n(s.begin(), std::min<size_t>(s.size(), N), chars_.begin());
  }
  // All N characters, trailing blanks included.
  std::string_view view() const { return std::string_view(chars_.data(), N); }
  // Without trailing blanks: how names are used and how the heading shows them.
  std::string_view trimmed() const {
    std::string_view v = view();
    size_t end = v.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : v.substr(0, end + 1);
  }
  std::string str() const { return std::string(view()); }
  bool blank() const { return trimmed().empty(); }
  char& operator[](int i) { return chars_.at(static_cast<size_t>(i)); }
  char operator[](int i) const { return chars_.at(static_cast<size_t>(i)); }

 private:
  std::array<char, N> chars_{};
};

}  // namespace tobrin
