"""Checks statements meant for SQL Server.

Each statement must parse as T-SQL (sqlglot, dialect "tsql") and must use none
of SQLite's own forms, which that parser lets through. A statement must not
turn NOCOUNT on either: the setting outlasts the statement and silences the
rows-affected counts that later updates rely on.

Reads a JSON list of statements on stdin and writes a JSON list of the same
length on stdout: for each statement an empty text, or what is wrong with it.
"""
import json
import sys

import sqlglot
from sqlglot.dialects.tsql import TSQL
from sqlglot.errors import ParseError, TokenError
from sqlglot.tokens import TokenType

SQLITE_FUNCTIONS = {"DATETIME", "JULIANDAY", "LAST_INSERT_ROWID", "STRFTIME"}


def sqlite_form(tokens):
    for i, token in enumerate(tokens):
        following = tokens[i + 1] if i + 1 < len(tokens) else None
        if token.token_type == TokenType.LIMIT:
            return "SQLite's LIMIT"
        if token.token_type == TokenType.DPIPE:
            return "SQLite's || concatenation"
        if (token.text.upper() in SQLITE_FUNCTIONS and following is not None
                and following.token_type == TokenType.L_PAREN):
            return "SQLite's %s(" % token.text
        # sqlglot keeps the rest of a SET statement as one opaque token.
        if (token.token_type == TokenType.SET and following is not None
                and following.text.upper().split() == ["NOCOUNT", "ON"]):
            return "turns NOCOUNT on for the session"
    return ""


def fault(sql):
    try:
        tokens = TSQL().tokenizer.tokenize(sql)
        sqlglot.parse(sql, read="tsql")
    # sqlglot 10 reports an unterminated string as a RuntimeError.
    except (ParseError, TokenError, RuntimeError) as error:
        return "not T-SQL: " + str(error).splitlines()[0]
    return sqlite_form(tokens)


def main():
    statements = json.load(sys.stdin)
    json.dump([fault(sql) for sql in statements], sys.stdout)


if __name__ == "__main__":
    main()
