// What a browser test finds: each check is printed as it is made, and the count ends the run.

let passed = 0, failed = 0;

export function check(what, ok, detail = "") {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}${ok ? "" : " " + detail}`);
  ok ? ++passed : ++failed;
  return ok;
}

/// Prints the count, with what follows it, and ends the run: with status 1 where a check failed.
export function finish(after = "") {
  console.log(`${passed} passed, ${failed} failed${after}`);
  process.exit(failed ? 1 : 0);
}
