#!/usr/bin/env python3
"""Developer tool: writes app record headers and sources (pelmor_connection/models) from compact tables.

Usage: gen_app_record.py SPEC.py

SPEC defines:
  OUT       the models folder to write into, e.g. '/path/to/src/pelmor_connection/models'
  INCLUDES  optional dict: type name -> header path under models/ for types not written by this spec
            (enums, records of other specs), e.g. {"DocumentType": "document/enums/document_type_enum_type_converter.h"}
  RECORDS   list of dicts:
    {"name": "DocumentModel", "dir": "document/model", "doc": "one-line comment",
     "fields": [(name, type, presence[, "secret"])],
     "reader": True,                      # has fromJson
     "copy_with": ["date", ...] or "all"} # fields that copyWith takes (omit: no copyWith)
    type: text | int | number | bool | datetime | enum:E | record:R | list:R | list:text
    presence: required | optional
The generated files are ordinary code afterwards; hand-edit where a record departs from the pattern.
"""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_model import member, snake  # noqa: E402  (same file and member naming as the v1 models)


def value_type(t):
    if t == 'text': return 'std::string'
    if t == 'int': return 'int64_t'
    if t == 'number': return 'double'
    if t == 'bool': return 'bool'
    if t == 'datetime': return 'foundation::DateTime'
    if t == 'list:text': return 'std::vector<std::string>'
    if t.startswith('list:'): return 'std::vector<%s>' % t[5:]
    if t.startswith('enum:') or t.startswith('record:'): return t.split(':', 1)[1]
    raise SystemExit('unknown type ' + t)


def dependency(t):
    if t.startswith('enum:') or t.startswith('record:'): return t.split(':', 1)[1]
    if t.startswith('list:') and t != 'list:text': return t[5:]
    return None


def main():
    spec = {}
    exec(open(sys.argv[1]).read(), spec)
    out = spec['OUT']
    includes = dict(spec.get('INCLUDES', {}))
    for r in spec['RECORDS']:
        includes[r['name']] = '%s/%s.h' % (r['dir'], snake(r['name']))

    for r in spec['RECORDS']:
        n, fields = r['name'], r['fields']
        copy = r.get('copy_with')
        if copy == 'all':
            copy = [f[0] for f in fields]
        deps = sorted({includes[d] for d in (dependency(f[1]) for f in fields) if d})
        h = ['#pragma once', '', '#include "pelmor_connection/models/app_record.h"']
        h += ['#include "pelmor_connection/models/%s"' % d for d in deps]
        h += ['', 'namespace pelmor_connection {', '']
        if r.get('doc'):
            h.append('// ' + r['doc'])
        h += ['class %s {' % n, ' public:', '  struct Fields {']
        for f in fields:
            vt = value_type(f[1])
            wrapped = 'foundation::Required<%s>' % vt if f[2] == 'required' else 'std::optional<%s>' % vt
            h.append('    %s %s;' % (wrapped, member(f[0])))
        h += ['', '    static constexpr std::string_view className = "%s";' % n,
              '    static constexpr auto fieldTable() {', '      namespace fm = foundation::model;']
        entries = []
        for f in fields:
            e = 'fm::%s("%s", &Fields::%s)' % (f[2], f[0], member(f[0]))
            if len(f) > 3 and 'secret' in f[3]:
                e += '.redacted()'
            entries.append(e)
        h.append('      return std::tuple{' + (',\n' + ' ' * 24).join(entries) + '};')
        h += ['    }', '  };', '']
        if copy:
            h.append('  struct Changes {')
            for f in fields:
                if f[0] in copy:
                    vt = value_type(f[1])
                    given = vt if f[2] == 'required' else 'std::optional<%s>' % vt
                    h.append('    foundation::Given<%s> %s;' % (given, member(f[0])))
            h += ['  };', '']
        h += ['  explicit %s(Fields fields) : _fields(std::move(fields)) {}' % n, '']
        for f in fields:
            vt = value_type(f[1])
            if f[2] == 'required':
                h.append('  const %s& %s() const { return *_fields.%s; }' % (vt, member(f[0]), member(f[0])))
            else:
                h.append('  const std::optional<%s>& %s() const { return _fields.%s; }' % (vt, member(f[0]), member(f[0])))
        h.append('')
        if copy:
            h += ['  %s copyWith(Changes changes) const;' % n, '']
        h.append('  WD_APP_RECORD_OPERATIONS(%s)' % n)
        if r.get('reader'):
            h.append('  WD_APP_RECORD_READER(%s)' % n)
        h += ['', ' private:', '  Fields _fields;', '};', '', '}  // namespace pelmor_connection', '']

        c = ['#include "pelmor_connection/models/%s"' % includes[n], '',
             '#include "pelmor_connection/models/app_model_rules.h"', '', 'namespace pelmor_connection {', '',
             'WD_APP_RECORD_DEFINE(%s)' % n]
        if r.get('reader'):
            c.append('WD_APP_RECORD_DEFINE_READER(%s)' % n)
        if copy:
            c += ['', '%s %s::copyWith(Changes changes) const {' % (n, n), '  Fields fields = _fields;']
            for f in fields:
                if f[0] in copy:
                    c.append('  changes.%s.applyTo(fields.%s);' % (member(f[0]), member(f[0])))
            c += ['  return %s(std::move(fields));' % n, '}']
        c += ['', '}  // namespace pelmor_connection', '']

        base = os.path.join(out, r['dir'], snake(n))
        os.makedirs(os.path.dirname(base), exist_ok=True)
        open(base + '.h', 'w').write('\n'.join(h))
        open(base + '.cpp', 'w').write('\n'.join(c))
        print('wrote', base)


if __name__ == '__main__':
    main()
