// The two paths of the number fields. The fast path (io/fast_fields.cpp) lays out the common
// fields in integer arithmetic and returns false for what it does not take; the general path
// (io/edit_fields.cpp) takes every value and field and is what the fast path must match byte for
// byte. The public append_f, append_e and append_plot_real of io/format.hpp try the fast path
// first. Both are declared here so that a test can hold the one against the other.
#pragma once

#include <string>

namespace tobrin {

namespace fast {
bool append_f(std::string& out, int w, int d, double v, int scale);
bool append_e(std::string& out, int w, int d, int e, double v, int scale, char letter);
bool append_plot_real(std::string& out, double v);
}  // namespace fast

namespace general {
void append_f(std::string& out, int w, int d, double v, int scale);
void append_e(std::string& out, int w, int d, int e, double v, int scale, char letter);
void append_plot_real(std::string& out, double v);
}  // namespace general

}  // namespace tobrin
