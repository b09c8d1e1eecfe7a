"""Prints one row of the benchmark table from the driver's replies on standard input."""
import json
import sys

name = sys.argv[1]
replies = [json.loads(line) for line in sys.stdin if line.strip()]
for reply in replies:
    if not reply.get("ok", False):
        sys.exit(f"{name}: {reply.get('error', reply)}")
bench = next(r["bench"] for r in replies if "bench" in r)
peak_mb = next(r["memory"] for r in replies if "memory" in r)["peak_kb"] / 1024
step, draw, cpu = bench["step_us"], bench["draw_ms"], bench["draw_cpu_ms"]
calls, quads = bench["draw_calls"], bench["quads"]
print(f"{name:13} {step['median'] / 1000:6.2f} / {step['p99'] / 1000:5.2f} ms"
      f"   {draw['median']:6.2f} / {draw['p99']:6.2f} ms"
      f"   {cpu['median']:6.2f} ms"
      f"   {calls['median']:3} (max {calls['max']:3})"
      f"   {quads['median']:5} (max {quads['max']:5})"
      f"   {bench['texture_mb']:6.1f} MB   {peak_mb:6.1f} MB")
