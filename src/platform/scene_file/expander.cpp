/*
 * Rewrites a tree of elements so that only plain ones are left, with repeats unrolled, templates
 * replaced by their bodies and sums worked out. Each element passes through Checked, which
 * enforces the limits and gives errors a line, and then is moved, copied, repeated or replaced
 * according to its name. A Scope carries the variables in view down this recursion, and a
 * template's body gets a fresh one. Depth and step counts belong to the Expander, so they cover
 * the whole file.
 */
#include "platform/scene_file/expander.h"

#include <algorithm>

#include "platform/load_error.h"
#include "platform/scene_file/expression.h"
#include "platform/scene_file/words.h"

namespace platform {
namespace {

using Elements = std::vector<XmlElement>;

// Limits that only a runaway template or repeat reaches.
constexpr int MAX_DEPTH = 120;
constexpr int MAX_STEPS = 200'000;

// What the elements of a file, or of one use of a template, can see.
struct Scope {
  // Used as a stack: a name is looked up from the back, so an inner repeat hides an outer variable
  // of the same name until its entry is removed.
  Variables variables;
  const Elements* content = nullptr;  // the use's children, already written out
  // Set when a <content/> is reached, so that UseTemplate can tell whether the children it was
  // given went anywhere.
  bool content_placed = false;
  // Zero outside templates, where each element keeps its own line.
  int line_of_use = 0;

  int LineOf(const XmlElement& element) const { return line_of_use ? line_of_use : element.line; }
};

class Expander {
 public:
  explicit Expander(const Source& source) : source_(source) {}

  void ExpandAll(const Elements& elements, Scope& scope, Elements& out) {
    for (const XmlElement& element : elements) {
      Checked(element, scope, [&] { ExpandOne(element, scope, out); });
    }
  }

  // The same for elements that nothing needs afterwards, such as those of a file outside its templates: what needs
  // no writing out is moved rather than copied.
  void ExpandOwned(Elements& elements, Scope& scope, Elements& out) {
    for (XmlElement& element : elements) {
      Checked(element, scope,
              [&] { IsPlain(element) ? MoveOne(element, scope, out) : ExpandOne(element, scope, out); });
    }
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& reason) const { throw LoadError(source_.file, line, reason); }

  // Adds up in a double, so a long range cannot overflow the count before it is compared.
  void CountSteps(double steps, int line) {
    if ((steps_ += steps) > MAX_STEPS) Fail(line, "the file grows too large");
  }

  // Helpers throw std::invalid_argument without a line, and the innermost element being expanded
  // supplies it here. The line and the checks on name and text come before `expand`, which may
  // move the name out of the element.
  void Checked(const XmlElement& element, const Scope& scope, const auto& expand) {
    const int line = scope.LineOf(element);
    if (++depth_ > MAX_DEPTH) Fail(line, "<" + element.name + "> is nested too deeply; does a template use itself?");
    CountSteps(1, line);
    if (element.text.find_first_not_of(BLANKS) != std::string::npos) Fail(line, "stray text in <" + element.name + ">");
    try {
      expand();
    } catch (const std::invalid_argument& error) {
      Fail(line, error.what());
    }
    // A throw skips this, but it also ends the whole expansion, so the count is not used again.
    --depth_;
  }

  // An object or layer, which stands for itself.
  bool IsPlain(const XmlElement& element) const {
    return element.name != "repeat" && element.name != "content" && !source_.definitions.FindTemplate(element.name);
  }

  // `repeat` and `content` are matched before the templates, so a template with either name is
  // never used.
  void ExpandOne(const XmlElement& element, Scope& scope, Elements& out) {
    if (element.name == "repeat") {
      element.Attribute("columns") ? RepeatRows(element, scope, out) : RepeatRange(element, scope, out);
    } else if (element.name == "content") {
      if (!scope.content) throw std::invalid_argument("<content/> belongs in a template");
      // Copied rather than moved, as a template may place its content more than once.
      out.insert(out.end(), scope.content->begin(), scope.content->end());
      scope.content_placed = true;
    } else if (const XmlElement* pattern = source_.definitions.FindTemplate(element.name)) {
      UseTemplate(*pattern, element, scope, out);
    } else {
      // Made in place, as only its children are written out while it is being filled in.
      XmlElement& copy = out.emplace_back();
      copy.name = element.name;
      copy.line = scope.LineOf(element);
      copy.attributes.reserve(element.attributes.size());
      for (const auto& [name, value] : element.attributes) {
        copy.attributes.emplace_back(name, Substitute(value, scope.variables, sums_));
      }
      copy.children.reserve(element.children.size());
      ExpandAll(element.children, scope, copy.children);
    }
  }

  void MoveOne(XmlElement& element, Scope& scope, Elements& out) {
    XmlElement& moved = out.emplace_back();
    moved.line = scope.LineOf(element);
    moved.name = std::move(element.name);
    moved.attributes = std::move(element.attributes);
    for (XmlAttribute& attribute : moved.attributes) {
      if (attribute.value.find('{') != std::string::npos) {
        attribute.value = Substitute(attribute.value, scope.variables, sums_);
      }
    }
    moved.children.reserve(element.children.size());
    ExpandOwned(element.children, scope, moved.children);
  }

  // The attribute's name is the variable and both ends are included: i="1..3" runs with i as 1, 2
  // and 3. Only the first end must be whole, so 1..3.5 does the same, and 3..1 runs not at all.
  void RepeatRange(const XmlElement& repeat, Scope& scope, Elements& out) {
    if (repeat.attributes.size() != 1) throw std::invalid_argument("<repeat> takes one range, or columns and rows");
    const std::string range = Substitute(repeat.attributes[0].value, scope.variables, sums_);
    const size_t dots = range.find("..");
    const auto first = ParseNumber(range.substr(0, dots));
    const auto last = dots == range.npos ? std::nullopt : ParseNumber(range.substr(dots + 2));
    // Bounding both ends by MAX_STEPS also keeps the loop's values within an int.
    if (!first || !last || std::max(std::abs(*first), std::abs(*last)) > MAX_STEPS || *first != std::floor(*first)) {
      throw std::invalid_argument(Quoted(range) + " is no range such as 1..7");
    }
    // Charged before the loop, so that a long range counts even if the repeat has no children.
    CountSteps(std::max(*last - *first, 0.0), scope.LineOf(repeat));
    for (int value = static_cast<int>(*first); value <= *last; ++value) {
      scope.variables.emplace_back(repeat.attributes[0].name, std::to_string(value));
      ExpandAll(repeat.children, scope, out);
      scope.variables.pop_back();
    }
  }

  // Runs once per row with one variable per column: columns="x y" and rows="1 2; 3 4" give x=1,
  // y=2 and then x=3, y=4. Variables are replaced in the rows but not in the column names.
  void RepeatRows(const XmlElement& repeat, Scope& scope, Elements& out) {
    if (repeat.attributes.size() != 2 || !repeat.Attribute("rows")) {
      throw std::invalid_argument("<repeat> takes one range, or columns and rows");
    }
    const std::vector<std::string_view> columns = Words(*repeat.Attribute("columns"));
    const std::string rows = Substitute(*repeat.Attribute("rows"), scope.variables, sums_);
    for (const std::string_view row : Words(rows, ";")) {
      const std::vector<std::string_view> cells = Words(row);
      if (cells.empty()) continue;
      if (cells.size() != columns.size()) {
        throw std::invalid_argument("row " + Quoted(row) + " needs " + std::to_string(columns.size()) + " values");
      }
      for (size_t i = 0; i < cells.size(); ++i) scope.variables.emplace_back(columns[i], std::string(cells[i]));
      ExpandAll(repeat.children, scope, out);
      // Takes off just this row's variables, which are the last ones, as nested repeats have
      // removed their own by now.
      scope.variables.erase(scope.variables.end() - static_cast<ptrdiff_t>(cells.size()), scope.variables.end());
    }
  }

  // The pattern's attributes are its parameters, and their values are the defaults. The body sees
  // these parameters but none of the caller's variables.
  void UseTemplate(const XmlElement& pattern, const XmlElement& use, Scope& scope, Elements& out) {
    for (const XmlAttribute& argument : use.attributes) {
      if (!pattern.Attribute(argument.name)) {
        throw std::invalid_argument("template <" + use.name + "> has no parameter " + Quoted(argument.name));
      }
    }
    Elements content;
    // The children belong to the caller: they are written out with its variables, and a <content/>
    // among them stands for the caller's own content.
    ExpandAll(use.children, scope, content);
    // Within another template, LineOf gives the line of the outermost use, so nested uses all
    // report that one.
    Scope inner{.content = &content, .line_of_use = scope.LineOf(use)};
    inner.variables.reserve(pattern.attributes.size());
    for (const auto& [name, fallback] : pattern.attributes) {
      // The template's own name is no default: as a parameter, `name` starts out empty.
      const std::string* given = use.Attribute(name);
      // A given value is worked out with the caller's variables, a default with the parameters
      // before it: for w="10" h="{w*2}", a use with w="4" gets h as 8.
      std::string value = given            ? Substitute(*given, scope.variables, sums_)
                          : name == "name" ? ""
                                           : Substitute(fallback, inner.variables, sums_);
      inner.variables.emplace_back(name, std::move(value));
    }
    ExpandAll(pattern.children, inner, out);
    // Tests the children as written out, so a use whose repeats came to nothing needs no
    // <content/>.
    if (!content.empty() && !inner.content_placed) {
      throw std::invalid_argument("template <" + use.name + "> has no <content/> for these children");
    }
  }

  const Source& source_;
  Sums sums_;
  int depth_ = 0;
  double steps_ = 0;
};

}  // namespace

// The outermost scope has no variables and no content, so a <content/> outside a template is an
// error.
std::vector<XmlElement> Expand(std::vector<XmlElement>&& elements, const Source& source) {
  Elements expanded;
  expanded.reserve(elements.size());
  Scope scope;
  Expander(source).ExpandOwned(elements, scope, expanded);
  return expanded;
}

}  // namespace platform
