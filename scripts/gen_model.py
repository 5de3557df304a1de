#!/usr/bin/env python3
"""Developer tool: writes model headers and sources from compact field tables.

Usage: gen_model.py SPEC.py  (SPEC defines PACKAGE, NAMESPACE, RULES_HEADER, RULES_MACRO, MODELS, ENUMS)

MODELS: list of dicts {"name": "TokensModel", "fields": [(key, type, presence[, extra])], "file": optional}
  type: text | int | number | parsednumber | bool | datetime | date | model:X | list:X | list:text | enum:E
        (parsednumber: foundation::ParsedNumber, a number as read, for the v0 models)
  presence: required | optional | list | default:<C++ literal>
  extra: "secret"
  optional "custom_list": True  -> listFromJson is written by hand (macro WD_MODEL_DEFINE_WITH_LIST)
ENUMS: list of dicts {"name": "E", "values": ["wire", ...], "owner": "TokensModel" or None (own file)}
"""
import keyword, os, re, sys

CPP_KEYWORDS = {"private", "register", "class", "default", "delete", "new", "operator", "public", "protected",
                "template", "this", "union", "namespace", "switch", "case", "char", "int", "long", "short",
                "double", "float", "bool", "auto", "const", "static", "struct", "enum", "return", "if", "else",
                "for", "while", "do", "break", "continue", "goto", "typedef", "virtual", "void", "volatile",
                "signed", "unsigned", "explicit", "friend", "inline", "mutable", "typename", "using", "export",
                "extern", "sizeof", "try", "catch", "throw", "true", "false", "and", "or", "not", "xor", "module",
                "import", "concept", "requires"}

def snake(name):
    s = re.sub(r'(?<=[a-z0-9])([A-Z])', r'_\1', name)
    s = re.sub(r'([A-Z]+)([A-Z][a-z])', r'\1_\2', s)
    return s.lower()

def member(key):
    m = re.sub(r'[^A-Za-z0-9_]', '_', key)
    if m[0].isdigit():
        m = '_' + m
    if m in CPP_KEYWORDS:
        m += '_'
    return m

TRANS = str.maketrans({'ä': 'ae', 'ö': 'oe', 'ü': 'ue', 'Ä': 'Ae', 'Ö': 'Oe', 'Ü': 'Ue', 'ß': 'ss'})

def enumerator(wire):
    words = re.split(r'[^A-Za-z0-9]+', wire.translate(TRANS))
    words = [w for w in words if w]
    if not words:
        return 'empty'
    out = words[0][0].lower() + words[0][1:]
    for w in words[1:]:
        out += w[0].upper() + w[1:]
    if out[0].isdigit():
        out = 'v' + out
    if out in CPP_KEYWORDS:
        out += '_'
    return out

def cpp_type(t):
    if t == 'text': return 'std::string'
    if t == 'int': return 'int64_t'
    if t == 'number': return 'double'
    if t == 'parsednumber': return 'foundation::ParsedNumber'
    if t == 'bool': return 'bool'
    if t in ('datetime', 'date'): return 'foundation::DateTime'
    if t.startswith('model:'): return t[6:]
    if t.startswith('enum:'): return t[5:]
    if t == 'list:text': return 'std::vector<std::string>'
    if t.startswith('list:'): return 'std::vector<%s>' % t[5:]
    raise SystemExit('unknown type ' + t)

def deps(t):
    if t.startswith('model:') or t.startswith('enum:'): return [t.split(':', 1)[1]]
    if t.startswith('list:') and t != 'list:text': return [t[5:]]
    return []

def main():
    spec = {}
    exec(open(sys.argv[1]).read(), spec)
    pkg, ns = spec['PACKAGE'], spec['NAMESPACE']
    root = spec['ROOT']
    enums = {e['name']: e for e in spec.get('ENUMS', [])}
    models = {m['name']: m for m in spec['MODELS']}
    file_of = {}
    for m in spec['MODELS']:
        file_of[m['name']] = m.get('file', snake(m['name']))
    for e in spec.get('ENUMS', []):
        file_of[e['name']] = file_of[e['owner']] if e.get('owner') else e.get('file', snake(e['name']))

    def enum_code(e):
        n, vals = e['name'], e['values']
        names = [enumerator(v) for v in vals]
        lines = ['enum class %s { %s };' % (n, ', '.join(names)), '',
                 'constexpr auto enumTable(%s) {' % n, '  using E = %s;' % n,
                 '  return foundation::model::EnumTable<E, %d>{"%s", {{' % (len(vals), n)]
        for nm, v in zip(names, vals):
            lines.append('      {E::%s, "%s"},' % (nm, v.replace('"', '\\"')))
        lines += ['  }}};', '}', '',
                  'using %sTypeTransformer = foundation::model::EnumTypeTransformer<%s>;' % (n, n), '']
        return lines

    outputs = {}
    for name, m in models.items():
        f = file_of[name]
        outputs.setdefault(f, {'models': [], 'enums': []})['models'].append(m)
    for name, e in enums.items():
        f = file_of[name]
        outputs.setdefault(f, {'models': [], 'enums': []})['enums'].append(e)

    for f, content in outputs.items():
        includes = set()
        local = {m['name'] for m in content['models']} | {e['name'] for e in content['enums']}
        for m in content['models']:
            for fld in m['fields']:
                for d in deps(fld[1]):
                    if d not in local:
                        includes.add(file_of.get(d, snake(d)))
        h = ['#pragma once', '', '#include <cstdint>', '#include <optional>', '#include <string>', '#include <vector>', '',
             '#include "foundation/date_time.h"', '#include "foundation/json_value.h"', '#include "foundation/model_fields.h"']
        if any(fld[1] == 'parsednumber' for m in content['models'] for fld in m['fields']):
            h.append('#include "foundation/parsed_number.h"')
        for inc in sorted(includes):
            h.append('#include "%s/%s/%s.h"' % (pkg, root, inc))
        h += ['', 'namespace %s {' % ns, '']
        for e in content['enums']:
            h += enum_code(e)
        # models in dependency order within the file
        ordered, seen = [], set()
        def visit(m):
            if m['name'] in seen: return
            seen.add(m['name'])
            for fld in m['fields']:
                for d in deps(fld[1]):
                    for mm in content['models']:
                        if mm['name'] == d: visit(mm)
            ordered.append(m)
        for m in content['models']: visit(m)
        for m in ordered:
            n = m['name']
            if m.get('doc'): h.append('// ' + m['doc'])
            h.append('struct %s {' % n)
            for fld in m['fields']:
                key, t, pres = fld[0], fld[1], fld[2]
                ct = cpp_type(t)
                mem = member(key)
                if pres == 'optional':
                    h.append('  std::optional<%s> %s;' % (ct, mem))
                elif pres.startswith('default:'):
                    h.append('  %s %s = %s;' % (ct, mem, pres[8:]))
                else:
                    init = ''
                    if ct in ('int64_t', 'double'): init = ' = 0'
                    elif ct == 'bool': init = ' = false'
                    elif t.startswith('enum:'): init = '{}'
                    h.append('  %s %s%s;' % (ct, mem, init))
            h += ['', '  static constexpr std::string_view className = "%s";' % n,
                  '  static constexpr auto fieldTable() {', '    namespace fm = foundation::model;', '    return std::tuple{']
            parts = []
            for fld in m['fields']:
                key, t, pres = fld[0], fld[1], fld[2]
                extra = fld[3] if len(fld) > 3 else ''
                mem = member(key)
                if pres == 'required': s = 'fm::required("%s", &%s::%s)' % (key, n, mem)
                elif pres == 'optional': s = 'fm::optional("%s", &%s::%s)' % (key, n, mem)
                elif pres == 'list': s = 'fm::list("%s", &%s::%s)' % (key, n, mem)
                elif pres.startswith('default:'): s = 'fm::defaulted("%s", &%s::%s, %s)' % (key, n, mem, pres[8:])
                else: raise SystemExit('presence ' + pres)
                if t == 'date': s += '.asDate()'
                if 'secret' in extra: s += '.redacted()'
                parts.append('        ' + s)
            h.append(',\n'.join(parts) + '};')
            h += ['  }', '', '  WD_MODEL_OPERATIONS(%s)' % n, '};', '']
        h += ['}  // namespace %s' % ns, '']
        hp = os.path.join(spec['OUT'], root, f + '.h')
        os.makedirs(os.path.dirname(hp), exist_ok=True)
        open(hp, 'w').write('\n'.join(h))
        if content['models']:
            c = ['#include "%s/%s/%s.h"' % (pkg, root, f), '', '#include "%s"' % spec['RULES_HEADER'], '',
                 'namespace %s {' % ns, '']
            for m in ordered:
                macro = spec['RULES_MACRO'] + ('_WITH_LIST' if m.get('custom_list') else '')
                c.append('%s(%s)' % (macro, m['name']))
            c += ['', '}  // namespace %s' % ns, '']
            cp = os.path.join(spec['OUT'], root, f + '.cpp')
            if not (m.get('custom_list') and os.path.exists(cp)):
                open(cp, 'w').write('\n'.join(c))
        print('wrote', f)

if __name__ == '__main__':
    main()
