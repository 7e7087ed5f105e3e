/* The library as the host application takes it: loaded by LoadLibrary, its entry point found by
 * the undecorated name ITOBRIN with GetProcAddress and called through a pointer of the standard
 * Windows calling convention, in which the callee removes its two arguments from the stack.
 *
 *   tobrin_dll_test LIBRARY WORKDIR
 *
 * WORKDIR holds run\NAMES.dat and run\deck.dat (a deck that ends normally); every other directory
 * this program makes itself under WORKDIR. It checks the export, that the callee removes its
 * arguments (measured on the stack pointer around the call, and over a loop of calls), the guard
 * (1 for wrong argument values and no file touched), a whole run, and the names of the heading:
 * the display path in the Windows form (drive, backslashes) for names written with forward,
 * backward and mixed separators, and names beyond the code page. It prints one line per failed
 * check and exits 1 after any failure. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

#include "tobrin.h"

typedef int32_t(__stdcall* EntryPoint)(int32_t, int32_t);
typedef void (*AnyFunction)(void);

static int failures = 0;

static void check(int ok, const char* what, const char* detail) {
  if (ok) return;
  fprintf(stderr, "FAILED: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
  ++failures;
}

/* ---- files and names ---- */

static char* utf8_of(const wchar_t* w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, NULL, 0, NULL, NULL);
  char* s = malloc((size_t)n);
  WideCharToMultiByte(CP_UTF8, 0, w, -1, s, n, NULL, NULL);
  return s;
}

static wchar_t* joined(const wchar_t* dir, const wchar_t* name) {
  wchar_t* p = malloc((wcslen(dir) + wcslen(name) + 2) * sizeof(wchar_t));
  wcscpy(p, dir);
  wcscat(p, L"\\");
  wcscat(p, name);
  return p;
}

static void write_file(const wchar_t* path, const char* text) {
  FILE* f = _wfopen(path, L"wb");
  if (f == NULL) {
    check(0, "cannot write a file of the test", utf8_of(path));
    return;
  }
  fputs(text, f);
  fclose(f);
}

/* The whole file as a string, or NULL when it cannot be read. */
static char* read_file(const wchar_t* path) {
  FILE* f = _wfopen(path, L"rb");
  if (f == NULL) return NULL;
  size_t size = 0, cap = 1 << 16;
  char* s = malloc(cap + 1);
  size_t got;
  while ((got = fread(s + size, 1, cap - size, f)) > 0) {
    size += got;
    if (size == cap) s = realloc(s, (cap *= 2) + 1);
  }
  fclose(f);
  s[size] = '\0';
  return s;
}

/* What follows `label` on the first line of `text` that starts with it ("" when none does). */
static char* after_label(const char* text, const char* label) {
  static char found[1024];
  found[0] = '\0';
  for (const char* line = text; line != NULL && *line != '\0';) {
    const char* end = strchr(line, '\n');
    size_t len = end ? (size_t)(end - line) : strlen(line);
    size_t lab = strlen(label);
    if (len >= lab && strncmp(line, label, lab) == 0 && len - lab < sizeof found) {
      memcpy(found, line + lab, len - lab);
      found[len - lab] = '\0';
      return found;
    }
    line = end ? end + 1 : NULL;
  }
  return found;
}

static int entries_of(const wchar_t* dir) {
  wchar_t* pattern = joined(dir, L"*");
  WIN32_FIND_DATAW data;
  HANDLE h = FindFirstFileW(pattern, &data);
  int n = 0;
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (wcscmp(data.cFileName, L".") != 0 && wcscmp(data.cFileName, L"..") != 0) ++n;
    } while (FindNextFileW(h, &data));
    FindClose(h);
  }
  free(pattern);
  return n;
}

/* "NAMES.dat" with the display path and the output and plot file names given (UTF-8). */
static void write_names(const wchar_t* dir, const char* display, const char* out, const char* plot) {
  char text[2048];
  snprintf(text, sizeof text,
           "2025.1.0\nreserved\nreserved\nreserved\nreserved\nWindows host test\n%s\ndeck.dat\n"
           "%s\n%s\ndeck.log\ndeck.pyc\ndeck.ept\n",
           display, out, plot);
  wchar_t* p = joined(dir, L"NAMES.dat");
  write_file(p, text);
  free(p);
}

static const char* deck_text;  /* the deck of WORKDIR\run, used by every run */

static wchar_t* make_case_dir(const wchar_t* work, const wchar_t* name) {
  wchar_t* dir = joined(work, name);
  CreateDirectoryW(dir, NULL);
  wchar_t* deck = joined(dir, L"deck.dat");
  write_file(deck, deck_text);
  free(deck);
  return dir;
}

/* ---- the calling convention ---- */

/* The change of the stack pointer over one call of `fn` with two arguments pushed, measured in
 * assembly so that no compiler adjusts the stack around it: 0 when the callee removes its
 * arguments (the standard Windows convention), -8 when it leaves them to the caller. The stack
 * pointer is restored afterwards either way. */
static long stack_change_of_call(AnyFunction fn, int32_t a, int32_t b, int32_t* result) {
  long before, after;
  int32_t r;
  __asm__ volatile(
      "movl %%esp, %%esi\n\t"
      "pushl %%edx\n\t"
      "pushl %%ecx\n\t"
      "call *%%ebx\n\t"
      "movl %%esp, %%edi\n\t"
      "movl %%esi, %%esp\n\t"
      : "=&a"(r), "=&S"(before), "=&D"(after), "+c"(a), "+d"(b)
      : "b"(fn)
      : "memory", "cc");
  *result = r;
  return after - before;
}

/* A function of the C convention, in which the caller removes the arguments: the case that shows
 * the measurement above tells the two conventions apart. */
static int32_t __cdecl caller_cleans(int32_t a, int32_t b) { return a == b; }

static void check_callee_removes_arguments(EntryPoint entry) {
  int32_t r = -1;
  long change = stack_change_of_call((AnyFunction)entry, 0, 0, &r);
  check(change == 0, "ITOBRIN removes its two arguments from the stack", NULL);
  check(r == 1, "ITOBRIN(0, 0) returns 1", NULL);
  change = stack_change_of_call((AnyFunction)caller_cleans, 3, 3, &r);
  check(change == -8 && r == 1, "the stack measurement sees a callee that leaves its arguments",
        NULL);
}

static inline __attribute__((always_inline)) uintptr_t stack_pointer(void) {
  uintptr_t sp;
  __asm__ volatile("movl %%esp, %0" : "=r"(sp));
  return sp;
}

/* Calls through the typed pointer, as a host compiled against the header does. With a convention
 * that disagreed with the library's, every call would move the stack pointer by the 8 bytes of the
 * arguments: the loop would find it elsewhere on each pass (and soon overrun the frame). */
static void check_loop_of_calls(EntryPoint entry) {
  const int calls = 5000;
  const int32_t wrong[][2] = {{0, 0},
                              {TOBRIN_KEY_A, 0},
                              {0, TOBRIN_KEY_B},
                              {TOBRIN_KEY_B, TOBRIN_KEY_A},
                              {TOBRIN_KEY_A + 1, TOBRIN_KEY_B},
                              {TOBRIN_KEY_A, TOBRIN_KEY_B - 1},
                              {INT32_MIN, INT32_MAX}};
  const int pairs = (int)(sizeof wrong / sizeof wrong[0]);
  const uintptr_t first = stack_pointer();
  int moved = 0, not_one = 0;
  for (int i = 0; i < calls; ++i) {
    if (entry(wrong[i % pairs][0], wrong[i % pairs][1]) != 1) ++not_one;
    if (stack_pointer() != first) ++moved;
  }
  check(not_one == 0, "every call of the loop with wrong argument values returns 1", NULL);
  check(moved == 0, "the stack pointer stays where it was over 5000 calls", NULL);
}

/* ---- runs ---- */

static void check_guard(EntryPoint entry, const wchar_t* work) {
  wchar_t* dir = make_case_dir(work, L"guard");
  write_names(dir, "deck.dat", "deck.out", "deck.plt");
  SetCurrentDirectoryW(dir);
  const int32_t wrong[][2] = {{0, 0}, {TOBRIN_KEY_A, 0}, {0, TOBRIN_KEY_B},
                              {TOBRIN_KEY_B, TOBRIN_KEY_A}, {-TOBRIN_KEY_A, TOBRIN_KEY_B}};
  for (size_t i = 0; i < sizeof wrong / sizeof wrong[0]; ++i) {
    check(entry(wrong[i][0], wrong[i][1]) == 1, "the guard returns 1 for wrong argument values",
          NULL);
  }
  check(entries_of(dir) == 2, "the guard touches no file (NAMES.dat and the deck alone)", NULL);
  free(dir);
}

static void check_whole_run(EntryPoint entry, const wchar_t* work) {
  wchar_t* dir = joined(work, L"run");
  SetCurrentDirectoryW(dir);
  check(entry(TOBRIN_KEY_A, TOBRIN_KEY_B) == 0, "a whole run returns 0", NULL);
  wchar_t* report = joined(dir, L"deck.out");
  char* text = read_file(report);
  check(text != NULL && strstr(text, "END OF ANALYSIS") != NULL,
        "the report of the whole run ends the analysis", NULL);
  free(text);
  free(report);
  free(dir);
}

struct NameCase {
  const wchar_t* dir;    /* directory of the run, under WORKDIR */
  const char* display;   /* line 7 of NAMES.dat */
  const char* shown;     /* the directory shown: after the current directory, or with "C:" */
  const char* name;      /* the input file name shown */
};

/* The heading's file lines of one run against what the current directory makes of them. */
static void check_display_path(EntryPoint entry, const wchar_t* work, const struct NameCase* c) {
  wchar_t* dir = make_case_dir(work, c->dir);
  write_names(dir, c->display, "deck.out", "deck.plt");
  SetCurrentDirectoryW(dir);
  check(entry(TOBRIN_KEY_A, TOBRIN_KEY_B) == 0, "a run of the names case returns 0", c->display);
  wchar_t* report_path = joined(dir, L"deck.out");
  char* report = read_file(report_path);
  char* cwd = utf8_of(dir);
  char want[2048];
  if (strncmp(c->shown, "C:", 2) == 0) {
    snprintf(want, sizeof want, "%s", c->shown);
  } else if (c->shown[0] == '\\') {
    snprintf(want, sizeof want, "%.2s%s", cwd, c->shown);  /* the drive of the run */
  } else {
    snprintf(want, sizeof want, "%s\\%s", cwd, c->shown);
  }
  const char* got = report ? after_label(report, "     Path to file locations      : ") : "";
  char detail[4096];
  snprintf(detail, sizeof detail, "display '%s': shown '%s', wanted '%s'", c->display, got, want);
  check(strcmp(got, want) == 0, "the path to the file locations in the Windows form", detail);
  got = report ? after_label(report, "     Name of input data file     : ") : "";
  snprintf(detail, sizeof detail, "display '%s': shown '%s', wanted '%s'", c->display, got,
           c->name);
  check(strcmp(got, c->name) == 0, "the name of the input data file", detail);
  free(cwd);
  free(report);
  free(report_path);
  free(dir);
}

static void check_display_paths(EntryPoint entry, const wchar_t* work) {
  const struct NameCase cases[] = {
      {L"names_plain", "deck.dat", "", "deck.dat"},
      {L"names_forward", "walls/job1/deck.dat", "walls\\job1\\", "deck.dat"},
      {L"names_backward", "walls\\job1\\deck.dat", "walls\\job1\\", "deck.dat"},
      {L"names_mixed", "walls\\job1/./deck.dat", "walls\\job1\\", "deck.dat"},
      {L"names_up", "walls//job1\\..\\../deck.dat", "", "deck.dat"},
      {L"names_root", "\\walls\\job1\\deck.dat", "\\walls\\job1\\", "deck.dat"},
      {L"names_root_forward", "/walls/job1/deck.dat", "\\walls\\job1\\", "deck.dat"},
      {L"names_drive", "C:\\walls\\job1\\deck.dat", "C:\\walls\\job1\\", "deck.dat"},
      {L"names_drive_forward", "C:/walls//job1/deck.walls", "C:\\walls\\job1\\", "deck.wall"},
      /* A directory of the run and a display path beyond the code page (UTF-8 in NAMES.dat). */
      {L"names_W\u00e4nde_\u03c4\u03bf\u03af\u03c7\u03bf\u03c2",
       "St\xc3\xbctzwand/\xcf\x84\xce\xbf\xce\xaf\xcf\x87\xce\xbf\xcf\x82.dat",
       "St\xc3\xbctzwand\\", "\xcf\x84\xce\xbf\xce\xaf\xcf\x87\xce\xbf\xcf\x82.dat"},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    check_display_path(entry, work, &cases[i]);
  }
}

/* Output files named beyond the code page are created by their own (wide) names. */
static void check_wide_file_names(EntryPoint entry, const wchar_t* work) {
  wchar_t* dir = make_case_dir(work, L"names_wide");
  write_names(dir, "deck.dat", "\xcf\x84\xce\xbf\xce\xaf\xcf\x87\xce\xbf\xcf\x82.out",
              "St\xc3\xbctzwand.plt");
  SetCurrentDirectoryW(dir);
  check(entry(TOBRIN_KEY_A, TOBRIN_KEY_B) == 0, "a run with wide file names returns 0", NULL);
  wchar_t* out = joined(dir, L"\u03c4\u03bf\u03af\u03c7\u03bf\u03c2.out");
  wchar_t* plot = joined(dir, L"St\u00fctzwand.plt");
  char* report = read_file(out);
  check(report != NULL, "the report is created by its wide name", NULL);
  check(GetFileAttributesW(plot) != INVALID_FILE_ATTRIBUTES,
        "the plot output file is created by its wide name", NULL);
  if (report != NULL) {
    check(strcmp(after_label(report, "     Name of output file         : "),
                 "\xcf\x84\xce\xbf\xce\xaf\xcf\x87\xce\xbf\xcf\x82.out") == 0,
          "the output file's name is shown as NAMES.dat gives it", NULL);
  }
  free(report);
  free(plot);
  free(out);
  free(dir);
}

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: tobrin_dll_test LIBRARY WORKDIR\n");
    return 2;
  }
  wchar_t work[MAX_PATH];
  GetFullPathNameW(argv[2], MAX_PATH, work, NULL);
  wchar_t* deck_path = joined(work, L"run\\deck.dat");
  deck_text = read_file(deck_path);
  if (deck_text == NULL) {
    fprintf(stderr, "tobrin_dll_test: no deck in %s\n", utf8_of(deck_path));
    return 2;
  }

  HMODULE library = LoadLibraryW(argv[1]);
  if (library == NULL) {
    fprintf(stderr, "tobrin_dll_test: cannot load %s (error %lu)\n", utf8_of(argv[1]),
            (unsigned long)GetLastError());
    return 1;
  }
  EntryPoint entry = (EntryPoint)(AnyFunction)GetProcAddress(library, "ITOBRIN");
  check(entry != NULL, "the library exports ITOBRIN by its undecorated name", NULL);
  check(GetProcAddress(library, "ITOBRIN@8") == NULL && GetProcAddress(library, "_ITOBRIN@8") == NULL,
        "the library exports no decorated name", NULL);
  if (entry == NULL) return 1;

  check_callee_removes_arguments(entry);
  check_loop_of_calls(entry);
  check_guard(entry, work);
  check_whole_run(entry, work);
  check_display_paths(entry, work);
  check_wide_file_names(entry, work);

  FreeLibrary(library);
  if (failures == 0) printf("tobrin_dll_test: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
